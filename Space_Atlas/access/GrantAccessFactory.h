#pragma once

#include "Space_Atlas/access/FullDiskAccessManager.h"
#include "Space_Atlas/access/GrantAccessUIType.h"
#include "VLCommonCocoaControls/VLGrantAccessVC.h"

#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

class Scheduler;

// Builds the Disk Access tab's grant-access view. Each build asks once whether every
// protected folder can be listed; the view keeps that answer.
class GrantAccessFactory {
public:
    GrantAccessFactory() = delete;

    static std::unique_ptr<VLGrantAccessVC> makeGrantAccessVC();
    static std::unique_ptr<VLGrantAccessVC> generateGrantAccessVC() { return makeGrantAccessVC(); }
    static VLGrantAccessVC::Configurator buildConfigurator();
    // The preferences configurator for a given answer and application name; the picture lists
    // `folders`, and the texts name those this user cannot read.
    static VLGrantAccessVC::Configurator buildConfigurator(
        bool granted, const QString& appName, const std::vector<FolderLocksPicture::Row>& folders = {});
    // The protected folders that exist, each with the home folder written "~" and whether this
    // user can list it.
    static std::vector<FolderLocksPicture::Row> protectedFolderRows(
        const QStringList& folders, const FullDiskAccessManager::FolderProbe& probe);
    // What the page's button does: shows the first folder this user cannot read in the file
    // manager, where its Properties tell its owner and permissions; our help page when every
    // folder can be read.
    static void showUnreadableFolder(const QStringList& unreadable);
    static VLGrantAccessVC::LayoutConfigurator layoutConfigurator(GrantAccessUIType type, bool granted);

    // The action button: 0.2 s later, openSettingsPane with the Full Disk Access pane's
    // address; nothing without one.
    static void openSecuritySettings(Scheduler& scheduler);
    // Linux has no settings pane to open: our Full Disk Access help page is opened instead,
    // and there is no settings application to bring forward.
    static void openSettingsPane(const QUrl& url);
    static void setHelpPageOpener(std::function<void(const QUrl&)> opener);
};
