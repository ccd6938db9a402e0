#pragma once

#include <QObject>
#include <QString>

#include <functional>

class FileSystemItem;
class ScanFolderLists;
struct ScanEnvironment;
struct ScanSharedState;

// The questions a walk leads to: access to folders the walk could not read (at its end, or
// when the column browser opens one), a listed folder that is gone, and a folder too large
// to finish.
class ScanAccessQuestions : public QObject {
public:
    // Asks with `environment`'s alerts over `state`'s window; a gone folder leaves `folders`;
    // a yes to the rescan advice runs `rescanSelectedRow`.
    ScanAccessQuestions(const ScanEnvironment& environment, const ScanSharedState& state, ScanFolderLists& folders,
        std::function<void()> rescanSelectedRow);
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
    const ScanEnvironment& m_environment;
    const ScanSharedState& m_state;
    ScanFolderLists& m_folders;
    std::function<void()> m_rescanSelectedRow;
};
