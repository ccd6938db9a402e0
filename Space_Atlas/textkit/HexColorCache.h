#pragma once

#include <QCache>
#include <QColor>
#include <QString>

#include <mutex>
#include <optional>

// Process-wide cache of parsed hexadecimal colour texts, keyed by the text exactly as
// given. Bounded, so a flood of distinct texts only costs re-parsing.
class HexColorCache {
public:
    static HexColorCache& shared();

    std::optional<QColor> colorForText(const QString& text) const;
    void insert(const QString& text, const QColor& color);
    bool contains(const QString& text) const;

private:
    HexColorCache() = default;

    mutable std::mutex m_mutex;
    QCache<QString, QColor> m_colors { 1024 };
};
