#pragma once

#include <QString>

// Texts of the alerts about folders a scan could not read. Path arguments are escaped for
// the tag styler that shows them.
class GrantAccessAlertManagerLocalizable {
public:
    GrantAccessAlertManagerLocalizable() = delete;

    static QString gaamshowRescanAdviceAfterGrantingAccessRescanBtn();
    static QString gaamshowRescanAdviceAfterGrantingAccessLaterBtn();
    static QString gaamshowRescanAdviceAfterGrantingAccessM();
    static QString gaamshowRescanAdviceAfterGrantingAccessI();
    static QString gaamShowGrantAccessRequiredToScanGrantAccessBtn();
    static QString gaamShowGrantAccessRequiredToScanMVolume();
    static QString gaamShowGrantAccessRequiredToScanIVolumeForName(const QString& name);
    static QString gaamShowGrantAccessRequiredToScanMFolder();
    static QString gaamShowGrantAccessRequiredToScanIFolderForName(const QString& name);
    static QString gaamShowGrantAccessMOneFolder();
    static QString gaamShowGrantAccessIOneFolderForPath(const QString& path);
    static QString gaamShowGrantAccessManyFoldersM();
    static QString gaamShowGrantAccessIManyFolderForPath(const QString& paths);
};
