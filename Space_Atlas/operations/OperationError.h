#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// A failure of a file operation: a domain, an integer code, the description shown to the user
// (absent when none was given) and an optional help link.
class OperationError {
public:
    OperationError(QString domain, int code, std::optional<QString> localizedDescription = {},
        std::optional<QUrl> helpUrl = {})
        : m_domain(std::move(domain))
        , m_code(code)
        , m_description(std::move(localizedDescription))
        , m_helpUrl(std::move(helpUrl))
    {
    }

    // Errors of the operating system carry this domain and the errno value as their code.
    static constexpr const char* posixDomain = "posix";

    const QString& domain() const { return m_domain; }
    int code() const { return m_code; }
    const std::optional<QString>& localizedDescriptionValue() const { return m_description; }
    QString localizedDescription() const { return m_description.value_or(QString()); }
    const std::optional<QUrl>& helpUrl() const { return m_helpUrl; }

private:
    QString m_domain;
    int m_code;
    std::optional<QString> m_description;
    std::optional<QUrl> m_helpUrl;
};
