#pragma once

#include <QString>

// Texts of the errors with which a shell task ends before its script runs.
class BashTaskLocalizable {
public:
    BashTaskLocalizable() = delete;

    static QString administratorRightsUnavailable();
    static QString notSupportedOnThisSystem();
};
