#pragma once

#include <QString>

// A note shown with an item that was processed in an unexpected way (stored under a new name).
class WarningMessage {
public:
    WarningMessage(QString title, QString message)
        : m_title(std::move(title))
        , m_message(std::move(message))
    {
    }

    const QString& title() const { return m_title; }
    const QString& message() const { return m_message; }

private:
    QString m_title;
    QString m_message;
};
