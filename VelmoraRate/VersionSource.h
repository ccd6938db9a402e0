#pragma once

#include "foundation/Bundle.h"

#include <QString>

// Where the logs take the application's build from.
class VersionSource {
public:
    virtual ~VersionSource() = default;
    virtual QString version() const = 0;
};

// The main bundle's build, else "Unknown".
class VersionSourceImp : public VersionSource {
public:
    QString version() const override
    {
        return Bundle::mainBundle().bundleVersion().value_or(QStringLiteral("Unknown"));
    }
};
