#pragma once

#include <QString>

// Texts of the alerts of the command that frees purgeable space. String arguments are
// escaped for the tag styler (the texts are shown through it).
class PSCleanerAlertsManagerLocalizable {
public:
    PSCleanerAlertsManagerLocalizable() = delete;

    static QString pscaShowConfirmAlertIfNeedM();
    // "<app> will free up <size> on the disk <volume>.", then the advice on a new line.
    static QString pscaShowConfirmAlertIfNeedIWithAppName(
        const QString& appName, const QString& size, const QString& volumeName);
    static QString pscaShowConfirmAlertIfNeedFreeUp();
    static QString pscaShowConfirmAlertIfNeedCancel();
    static QString pscaShowRecoveryResultTitleFor(const QString& size);
    static QString pscaShowRecoveryResultMessage();
    static QString pscaShowErrorTitle();
    static QString pscaShowCanPerformTitleFor(const QString& actionName);
    static QString pscaShowCanPerformMessage();
    // The error messages: the volume's free space could not be read, and this system has no
    // service that frees purgeable space.
    static QString pscaUndefinedVolumeFreeSize();
    static QString pscaRecoveryNotSupported();
};
