#pragma once

#include <QString>

#include <optional>

// A collect query under construction: "key=value" pairs joined by "&", each value
// percent-encoded so that only ASCII letters and digits stay as they are.
class VLGooglePayload {
public:
    // Skipped when there is no value.
    void append(const QString& key, const std::optional<QString>& value);
    void append(const QString& key, qint64 value) { append(key, QString::number(value)); }
    const QString& data() const { return m_data; }

private:
    QString m_data;
};
