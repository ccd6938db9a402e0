#pragma once

#include "Space_Atlas/scan/PurgeableSpaceGetOperation.h"

#include <QByteArray>

#include <functional>
#include <memory>
#include <optional>

class DiskAccessRestoreManager;
class GrantAccessAlertManager;
class MountedVolumes;
class PathsGenerator;
class QWidget;
class RateDialogDefaults;
class Scheduler;
class VLAlert;
namespace platform {
class UserDefaults;
}

// Where the scan controller's outside services come from; tests replace them. The controller
// fills in the standard ones for those left empty.
struct ScanEnvironment {
    Scheduler* scheduler = nullptr; // the main queue when null
    platform::UserDefaults* defaults = nullptr; // the standard defaults when null
    RateDialogDefaults* settings = nullptr; // the standard settings when null
    GrantAccessAlertManager* accessAlerts = nullptr; // the shared one when null
    const DiskAccessRestoreManager* accessRestore = nullptr; // the shared one when null
    const PathsGenerator* paths = nullptr; // the process's user when null
    std::function<std::shared_ptr<VLAlert>()> alertFactory; // VLAlert::create when empty
    std::shared_ptr<const MountedVolumes> volumes; // the system's when null
    PurgeableSpaceEstimate purgeableEstimate;
    // Opens the Disk Access preferences.
    std::function<void()> showGrantFullDiskAccess;
    // The folder-choosing panel: a folder path (the file system's bytes), or nothing when
    // cancelled. The program gives its dark folder chooser; none asks nothing.
    std::function<std::optional<QByteArray>(QWidget* window)> chooseFolder;
};
