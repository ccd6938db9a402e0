#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// The support e-mail as handed to the system's mail composer.
struct SupportEmail {
    QString recipient;
    QString subject;
    QString body;

    // For `xdg-email`: each value its own argument, never a shell string.
    QStringList xdgEmailArguments() const;
    // The same e-mail as a mailto: address, its fields encoded by QUrlQuery.
    QUrl mailtoUrl() const;

    bool operator==(const SupportEmail&) const = default;
};
