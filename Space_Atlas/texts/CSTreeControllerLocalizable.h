#pragma once

#include <QString>

// Texts of the alert shown when a favourite folder to scan no longer exists.
// String arguments are escaped for the tag styler (the texts are shown through it).
class CSTreeControllerLocalizable {
public:
    CSTreeControllerLocalizable() = delete;

    static QString cannotScanTheFolderM();
    static QString cannotScanTheFolderIForPath(const QString& path);
    static QString cannotScanTheFolderYesBtn();
    static QString cannotScanTheFolderNoBtn();
};
