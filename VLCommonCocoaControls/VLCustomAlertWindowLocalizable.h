#pragma once

#include <QString>

// The fixed texts of the alert system, read from the common-controls package's tables.
class VLCustomAlertWindowLocalizable {
public:
    VLCustomAlertWindowLocalizable() = delete;

    static QString okButtonTitle();
    static QString cancelButtonTitle();
    static QString doNotShowThisMessageAgainLabel();
};
