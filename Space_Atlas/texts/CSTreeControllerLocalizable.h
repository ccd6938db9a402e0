#pragma once

#include <QString>

// Texts of the scan controller's alerts: a favourite folder to scan no longer exists, and
// a folder too large to finish in the memory there is. String arguments are escaped for the
// tag styler (the texts are shown through it).
class CSTreeControllerLocalizable {
public:
    CSTreeControllerLocalizable() = delete;

    static QString cannotScanTheFolderM();
    static QString cannotScanTheFolderIForPath(const QString& path);
    static QString cannotScanTheFolderYesBtn();
    static QString cannotScanTheFolderNoBtn();

    static QString folderTooLargeToFinishM();
    static QString folderTooLargeToFinishIForPath(const QString& path);
    static QString folderTooLargeToFinishOkBtn();
};
