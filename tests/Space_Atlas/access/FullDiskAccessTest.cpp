/*
 * Checks how access to folders and to the whole disk is judged, with the file system mostly
 * replaced by answers the tests script themselves. Probes and checks go in as callbacks, so a test
 * changes a map, a list or a flag and asks again; some callbacks also log which paths were asked,
 * which makes order and early stops visible. Real folders are used only where the folder probe
 * itself is tested, the refused case through a helper that runs without privileges. The last test
 * follows one scan from start to finish and compares rights at its start with later ones.
 */
#include "Space_Atlas/access/AccessCacher.h"
#include "Space_Atlas/access/DiskAccessRestoreManager.h"
#include "Space_Atlas/access/FullDiskAccessManager.h"
#include "Space_Atlas/access/ScanningAccessManager.h"
#include "Space_Atlas/access/ScanningAccessManagerListener.h"
#include "Space_Atlas/access/SecurityAndPrivacyAccessManager.h"
#include "platform/UserDefaults.h"
#include "support/FakeScheduler.h"
#include "support/TempTree.h"
#include "support/UnprivilegedProbe.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using State = FullDiskAccessManager::FolderState;

// The returned probe owns a copy of `states`, so a temporary map may be passed. `asked` is kept as
// a bare pointer and must outlive the probe. A folder the map does not name counts as missing,
// which lets a case list only the folders that matter.
FullDiskAccessManager::FolderProbe probeOf(std::map<QString, State> states, QStringList* asked = nullptr)
{
    return [states, asked](const QString& folder) {
        if (asked)
            *asked << folder;
        const auto found = states.find(folder);
        return found == states.end() ? State::missing : found->second;
    };
}

} // namespace

// One refused folder is enough for a no, while missing folders have no say. With no folder present
// at all the answer is therefore yes.
TEST(FullDiskAccess, EveryExistingProtectedFolderMustBeListable)
{
    const QStringList folders { "/h/Downloads", "/h/Desktop", "/h/Documents" };
    struct Case {
        const char* name;
        std::map<QString, State> states;
        bool granted;
    };
    const Case cases[] = {
        { "all listable",
            { { "/h/Downloads", State::listable }, { "/h/Desktop", State::listable },
                { "/h/Documents", State::listable } },
            true },
        { "missing ones skipped", { { "/h/Desktop", State::listable } }, true },
        { "nothing there", {}, true },
        { "one refused", { { "/h/Downloads", State::listable }, { "/h/Documents", State::refused } }, false },
    };
    for (const Case& test : cases)
        EXPECT_EQ(FullDiskAccessManager::fullAccessGranted(folders, probeOf(test.states)), test.granted)
            << test.name;

    // Downloads comes first in `folders` and is refused, so the log must hold that one path:
    // Desktop and Documents are not probed once the answer is settled.
    QStringList asked;
    EXPECT_FALSE(FullDiskAccessManager::fullAccessGranted(
        folders, probeOf({ { "/h/Downloads", State::refused } }, &asked)));
    EXPECT_EQ(asked, QStringList { "/h/Downloads" });
}

// A plain file counts as missing, not as refused, so a file standing where a folder is expected
// does not cost the user the full access answer.
TEST(FullDiskAccess, TheProbeTellsMissingFromListable)
{
    testsupport::TempTree tree;
    tree.file("plain", 1);
    tree.file("folder/inside", 1);
    EXPECT_EQ(FullDiskAccessManager::probeFolder(tree.path("folder")), State::listable);
    EXPECT_EQ(FullDiskAccessManager::probeFolder(tree.path("nothing")), State::missing);
    EXPECT_EQ(FullDiskAccessManager::probeFolder(tree.path("plain")), State::missing);
    // The lookup runs through a plain file, which POSIX reports with a different error (ENOTDIR)
    // than an absent name (ENOENT); both have to end as missing.
    EXPECT_EQ(FullDiskAccessManager::probeFolder(tree.path("plain/below")), State::missing);
}

// Exits with 0 only when the first path is refused and the second is listable. The second half
// shows that the refusal comes from the folder's own mode, not from a tree that is out of reach
// altogether. The order of the paths must match the call to `run`.
const testsupport::UnprivilegedProbe probeLockedFolder(
    QStringLiteral("FullDiskAccess.probeLockedFolder"), [](const QStringList& paths) {
        return FullDiskAccessManager::probeFolder(paths.at(0)) == State::refused
                && FullDiskAccessManager::probeFolder(paths.at(1)) == State::listable
            ? 0
            : 1;
    });

TEST(FullDiskAccess, AFolderWhosePermissionsKeepTheUserOutIsRefused)
{
    // The root gets mode 0755 so that another user can pass through it; otherwise the open folder
    // could be refused too.
    testsupport::TempTree tree;
    tree.file("locked/secret", 10);
    tree.file("open/readable", 10);
    ::chmod(QFile::encodeName(tree.root()).constData(), 0755);
    ::chmod(QFile::encodeName(tree.path("locked")).constData(), 0000);
    // The result is held until the mode is restored, because the skip below returns from the test
    // and would leave the folder at 0000.
    const int status = probeLockedFolder.run({ tree.path("locked"), tree.path("open") });
    ::chmod(QFile::encodeName(tree.path("locked")).constData(), 0755);
    // Tested ahead of the comparison with 0, so a machine where the probe could not run is
    // reported as skipped.
    if (status == testsupport::UnprivilegedProbe::cannotDropPrivileges)
        GTEST_SKIP() << "cannot drop privileges here";
    EXPECT_EQ(status, 0);
}

TEST(FullDiskAccess, PaneAddressesAndTheAutomationAnswer)
{
    EXPECT_TRUE(securyAndPrivacyTabUrlString(SecurityAndPrivacyTab::fullDisk).endsWith("Privacy_AllFiles"));
    EXPECT_TRUE(securyAndPrivacyTabUrlString(SecurityAndPrivacyTab::automation).endsWith("Privacy_Automation"));
    // "Privacy_AllFiles" has 16 characters and "Privacy_Automation" 18, so 72 and 74 both leave 56
    // for what precedes the pane name.
    EXPECT_EQ(securyAndPrivacyTabUrlString(SecurityAndPrivacyTab::fullDisk).size(), 72);
    EXPECT_EQ(securyAndPrivacyTabUrlString(SecurityAndPrivacyTab::automation).size(), 74);
    // Two empty answers would compare equal below, so the address has to exist first.
    ASSERT_TRUE(FullDiskAccessManager::fullDiskAccessUrl());
    EXPECT_EQ(
        FullDiskAccessManager::fullDiskAccessUrl(), securyAndPrivacyTabUrl(SecurityAndPrivacyTab::fullDisk));
    EXPECT_TRUE(SecurityAndPrivacyAccessManager::checkAccess(SecurityAndPrivacyTab::automation));
    // Captured by reference: flipping it between the calls shows that the source asks again
    // instead of keeping its first answer.
    bool granted = false;
    const SecurityAndPrivacyAccessManager source([&granted] { return granted; });
    EXPECT_FALSE(source.fullDiskAccessGranted());
    granted = true;
    EXPECT_TRUE(source.fullDiskAccessGranted());
}

// The member order matters: `defaults` needs `folder`, and `manager` needs `defaults` and a
// callback that reads `readable` and `asked`. Destruction runs the other way round.
struct RestoreFixture : ::testing::Test {
    QTemporaryDir folder;
    platform::UserDefaults defaults { folder.filePath("defaults.json") };
    QStringList readable { "/home/ann", "/home/ann/Documents" };
    QStringList asked;
    DiskAccessRestoreManager manager { defaults, "/home/ann", [this](const QString& path, int) {
                                          asked << path;
                                          return readable.contains(path);
                                      } };
};

// Readability decides in both directions: garbage stored under a readable path does no harm, and a
// well-formed record for Desktop leaves it inaccessible.
TEST_F(RestoreFixture, AReadablePathIsItsOwnAnswerAndARecordNeverUnlocksAFolder)
{
    defaults.setBytes("/home/ann/Documents", "garbage");
    EXPECT_EQ(manager.restoreAccessToPathIfNeeded("/home/ann/Documents"),
        QUrl::fromLocalFile("/home/ann/Documents"));

    EXPECT_FALSE(manager.isPathAccessible("/home/ann/Desktop"));
    manager.saveAccessToPath("/home/ann/Desktop");
    EXPECT_EQ(DiskAccessRestoreManager::resolveRecord(*defaults.bytesForKey("/home/ann/Desktop")),
        "/home/ann/Desktop");
    EXPECT_FALSE(manager.isPathAccessible("/home/ann/Desktop"));
    // Keys are exact strings: the trailing slash is another key.
    readable << "/home/ann/Desktop";
    EXPECT_FALSE(defaults.bytesForKey("/home/ann/Desktop/"));

    // Neither this first line with an absolute path nor a record made from a relative path
    // resolves to anything.
    EXPECT_FALSE(DiskAccessRestoreManager::resolveRecord("space-atlas-folder-record/2\n/x"));
    EXPECT_FALSE(DiskAccessRestoreManager::resolveRecord(DiskAccessRestoreManager::makeRecord("relative")));
    EXPECT_FALSE(manager.isPathAccessible(QString(), R_OK));
    EXPECT_FALSE(manager.isURLAccessible(std::nullopt, R_OK));
}

// Home is readable from the start, yet the first answer is no and home is not even asked about:
// the applications folder is checked before it and ends the check.
TEST_F(RestoreFixture, TheDiskIsAccessibleOnlyWithTheApplicationsFolderFirst)
{
    EXPECT_FALSE(manager.isDiskAccessible());
    EXPECT_FALSE(asked.contains("/home/ann"));
    readable << DiskAccessRestoreManager::getApplicationsFolderPath();
    EXPECT_TRUE(manager.isDiskAccessible());
}

namespace {

struct RecordingListener : QObject, ScanningAccessManagerListener {
    QList<AccessType> changes;
    QList<bool> scanning;
    void scanningStateChanged(ScanningAccessManager&, bool isScanning) override { scanning << isScanning; }
    void availabilityChanged(ScanningAccessManager&, const AccessType& type) override { changes << type; }
};

} // namespace

TEST(ScanningAccess, AvailabilityComparesTheScanStartWithNow)
{
    using Availability = ScanningAccessManager::Availability;
    using Folder = AccessType::FolderType;
    // The manager's callback reads this map by reference, so editing it mid-test stands for rights
    // changing during a scan.
    std::map<AccessType, bool> access { { AccessType::folder(Folder::documents), true },
        { AccessType::folder(Folder::desktop), true }, { AccessType::folder(Folder::downloads), false },
        { AccessType::fullDisk(), false } };
    // Declared before the manager, which holds its address, and so destroyed after it.
    FakeScheduler scheduler;
    ScanningAccessManager manager([&access](const AccessType& type) { return access[type]; }, &scheduler);
    RecordingListener listener;
    manager.addListener(WeakReference<ScanningAccessManagerListener>(&listener));

    manager.scanStarted();
    EXPECT_EQ(listener.scanning, QList<bool> { true });
    EXPECT_TRUE(listener.changes.isEmpty());
    EXPECT_EQ(manager.availability(AccessType::folder(Folder::documents)), Availability::available);
    EXPECT_EQ(manager.availability(AccessType::fullDisk()), Availability::unavailable);

    // Documents locked and Full Disk Access granted while the scan runs.
    access[AccessType::folder(Folder::documents)] = false;
    access[AccessType::fullDisk()] = true;
    // Start and present now differ for two entries: Documents went from true to false, full disk
    // from false to true. Desktop stays true and Downloads stays false, so neither is announced.
    manager.accessCacher().onAppBecomeActive();
    EXPECT_EQ(
        manager.availability(AccessType::folder(Folder::documents)), Availability::lockedAfterScanStarted);
    EXPECT_EQ(manager.availability(AccessType::fullDisk()), Availability::grantedAfterScanStarted);
    EXPECT_EQ(manager.availability(AccessType::folder(Folder::desktop)), Availability::available);
    EXPECT_EQ(manager.availability(AccessType::folder(Folder::downloads)), Availability::unavailable);
    EXPECT_EQ(listener.changes,
        (QList<AccessType> { AccessType::folder(Folder::documents), AccessType::fullDisk() }));

    // Nothing changed: nobody is told.
    manager.accessCacher().onAppBecomeActive();
    EXPECT_EQ(listener.changes.size(), 2);

    // The second call must stay silent: the listener has one true and one false, not two.
    manager.scanFinished();
    manager.scanFinished();
    EXPECT_EQ(listener.scanning, (QList<bool> { true, false }));
    scheduler.runDue();
}
