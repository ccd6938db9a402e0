#pragma once

#include <QString>

class CSTreeController;
class FileSystemItem;

// The questions a walk leads to: access to folders the walk could not read (at its end, or
// when the column browser opens one), a listed folder that is gone, and a folder too large
// to finish.
class ScanAccessQuestions {
public:
    explicit ScanAccessQuestions(CSTreeController& controller);
    ScanAccessQuestions(const ScanAccessQuestions&) = delete;
    ScanAccessQuestions& operator=(const ScanAccessQuestions&) = delete;

    // The end of a walk (no item) or a folder the walk could not read; yes when an alert
    // was shown.
    bool showSomeFoldersWereNotScannedAlertForItem(FileSystemItem* item);
    // A listed folder that no longer exists may leave the list.
    void askToRemoveMissingFolder(const QString& path);
    void tellFolderTooLargeToFinish(const QString& path);
    // Opens the Disk Access preferences.
    void showGrantFullDiskAccess();

private:
    CSTreeController& m_controller;
};
