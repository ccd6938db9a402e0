/*
 * Supplies the wording for confirming, reporting and refusing the freeing of purgeable disk space.
 * Fixed texts go from key to table directly, while a size, app, volume or action name is passed
 * along as an argument for a placeholder. The methods keep no state, so they can be called in any
 * order.
 */
#include "Space_Atlas/texts/PSCleanerAlertsManagerLocalizable.h"

#include "Space_Atlas/textkit/LocalizedTextTable.h"

namespace {

constexpr LocalizedTextTable purgeableAlertsTable(
    TextBundle::Shared::Main, "PSCleanerAlertsManagerLocalizable");

} // namespace

QString PSCleanerAlertsManagerLocalizable::pscaShowConfirmAlertIfNeedM()
{
    return purgeableAlertsTable.text("PscaShowConfirmAlertIfNeedM", "Free Up Purgeable Disk Space");
}

// Arguments fill the placeholders from left to right: "App", "2 GB" and "Data" give "App will free
// up 2 GB on the disk Data." All three are strings, so a changed order still compiles.
QString PSCleanerAlertsManagerLocalizable::pscaShowConfirmAlertIfNeedIWithAppName(
    const QString& appName, const QString& size, const QString& volumeName)
{
    return purgeableAlertsTable.formatted("PscaShowConfirmAlertIfNeedI",
        "%@ will free up %@ on the disk %@.\n"
        "The process could take some significant time. Please wait until the process is finished.",
        { appName, size, volumeName });
}

QString PSCleanerAlertsManagerLocalizable::pscaShowConfirmAlertIfNeedFreeUp()
{
    return purgeableAlertsTable.text("PscaShowConfirmAlertIfNeedFreeUp", "Free Up");
}

QString PSCleanerAlertsManagerLocalizable::pscaShowConfirmAlertIfNeedCancel()
{
    return purgeableAlertsTable.text("PscaShowConfirmAlertIfNeedCancel", "Cancel");
}

// The key is spelt "Reselt", unlike the method name, and the message below follows the same
// spelling. Key and table entry have to change together.
QString PSCleanerAlertsManagerLocalizable::pscaShowRecoveryResultTitleFor(const QString& size)
{
    return purgeableAlertsTable.formatted(
        "PscaShowRecoveryReseltTitle", "The space was freed up for %@", { size });
}

QString PSCleanerAlertsManagerLocalizable::pscaShowRecoveryResultMessage()
{
    return purgeableAlertsTable.text("PscaShowRecoveryReseltMessage", "Purgeable space was freed up.");
}

// Reads the same in English as the confirmation title but has its own key, so a new wording has to
// be entered in both.
QString PSCleanerAlertsManagerLocalizable::pscaShowErrorTitle()
{
    return purgeableAlertsTable.text("PscaShowErrorTitle", "Free Up Purgeable Disk Space");
}

// The name lands in mid-sentence, so it has to be a verb that fits there: "move" gives "Cannot
// move files".
QString PSCleanerAlertsManagerLocalizable::pscaShowCanPerformTitleFor(const QString& actionName)
{
    return purgeableAlertsTable.formatted("PscaShowCanPerformTitle", "Cannot %@ files", { actionName });
}

QString PSCleanerAlertsManagerLocalizable::pscaShowCanPerformMessage()
{
    return purgeableAlertsTable.text("PscaShowCanPerformMessage",
        "The operation for freeing up purgeable space is not completed.\n"
        "Wait until the process is finished.");
}

QString PSCleanerAlertsManagerLocalizable::pscaUndefinedVolumeFreeSize()
{
    return purgeableAlertsTable.text("PscaUndefinedVolumeFreeSize", "Undefined volume free size");
}

QString PSCleanerAlertsManagerLocalizable::pscaRecoveryNotSupported()
{
    return purgeableAlertsTable.text("PscaRecoveryNotSupported",
        "This system keeps no purgeable space, so there is nothing to free up.\nFree up space by removing "
        "files you no longer need.");
}
