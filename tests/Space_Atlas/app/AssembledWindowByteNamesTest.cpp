#include "AssembledWindowFixture.h"

#include "Space_Atlas/app/CanonicalFolder.h"
#include "Space_Atlas/app/DistributedNotificationCenter.h"
#include "Space_Atlas/app/LaunchArguments.h"
#include "Space_Atlas/app/StartScanningInLaunchedAppManager.h"
#include "Space_Atlas/app/p1AppDelegate.h"
#include "Space_Atlas/scan/CModel.h"
#include "Space_Atlas/scan/CSWalkOperation.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/MountTable.h"
#include "Space_Atlas/scan/TopLevelItem.h"
#include "Space_Atlas/scan/VolumeItem.h"
#include "Space_Atlas/scanning/CSTreeController.h"
#include "Space_Atlas/scanning/VolumesTableController.h"
#include "support/PrivateTmpfs.h"

#include <QApplication>
#include <QFile>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A folder at `path` holding one file, `file`, by their bytes.
void makeFolderWithFile(const QByteArray& path, const QByteArray& file)
{
    ASSERT_EQ(::mkdir(path.constData(), 0755), 0) << path.toPercentEncoding().toStdString();
    const QByteArray inside = path + '/' + file;
    const int fd = ::open(inside.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    const QByteArray data(50'000, 'x');
    ASSERT_EQ(::write(fd, data.constData(), std::size_t(data.size())), data.size());
    ::close(fd);
}

// Folders of the home whose names are not UTF-8 ("caf" and Latin-1 é, a lone 0xFF), beside
// the folder whose name is the UTF-8 of U+FFFD that both read as when taken for text. Each
// holds a file named for it, so a scan tells which folder it read.
class AssembledWindowByteNames : public AssembledWindowFixture {
protected:
    void SetUp() override
    {
        AssembledWindowFixture::SetUp();
        base = CanonicalFolder::fromPath(QFile::encodeName(m_home.home())).value_or(QByteArray());
        ASSERT_FALSE(base.isEmpty());
        latin1 = base + "/caf\xe9";
        loneFF = base + "/\xff";
        replacement = base + "/caf\xef\xbf\xbd";
        makeFolderWithFile(latin1, "in-latin1.bin");
        makeFolderWithFile(loneFF, "in-ff.bin");
        makeFolderWithFile(replacement, "in-replacement.bin");
    }

    CSTreeController& scan() { return *assembly().treeController(); }

    // Waits for the end of a walk started after walk number `after`.
    void finishScan(std::uint64_t after)
    {
        ASSERT_GT(scan().dirwalker()->currentWalk(), after) << "no scan started";
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return scan().dirwalker()->currentOperation()
                    && scan().dirwalker()->currentOperation()->isEnded();
            },
            10'000));
        settle(1000);
        settle(1000);
        ASSERT_FALSE(scan().isProcessing());
    }
    std::uint64_t walks() { return scan().dirwalker()->currentWalk(); }
    // A click slides the selection to its row; the list takes no other selection meanwhile.
    void waitForTheSelectionSlide()
    {
        QTest::qWait(600);
        settle(600);
    }

    // The last scan read exactly `folder`, and the list shows that folder's row as chosen.
    void expectScanned(const QByteArray& folder, const QByteArray& file)
    {
        const std::shared_ptr<FolderSystemItem> root = scan().dirwalker()->getRootItem();
        ASSERT_TRUE(root);
        EXPECT_EQ(root->getFullPath(), folder);
        ASSERT_EQ(root->numberOfChildren(), 1u);
        EXPECT_EQ(root->childAtIndex(0)->fullPath(), folder + '/' + file);
        const std::shared_ptr<TopLevelItem> selected = assembly().volumesController()->getObjectForSelectedRow();
        ASSERT_TRUE(selected);
        EXPECT_EQ(selected->getPath(), folder);
    }

public:
    QByteArray base;
    QByteArray latin1;
    QByteArray loneFF;
    QByteArray replacement;
};

struct Named {
    const char* what;
    QByteArray AssembledWindowByteNames::*folder;
    const char* file;
};

const Named kFolders[] = {
    { "Latin-1", &AssembledWindowByteNames::latin1, "in-latin1.bin" },
    { "0xFF", &AssembledWindowByteNames::loneFF, "in-ff.bin" },
    { "U+FFFD", &AssembledWindowByteNames::replacement, "in-replacement.bin" },
};

TEST_F(AssembledWindowByteNames, AFolderNamedOnTheCommandLineIsScannedAsItIsNamed)
{
    DistributedNotificationCenter offline(QDBusConnection(QStringLiteral("not-connected")));
    StartScanningInLaunchedAppManager requests(offline, m_clock);
    p1AppDelegate delegate({}, requests, m_clock, m_defaults, {});
    delegate.setScanCommands(assembly().scanCommands());
    for (const Named& named : kFolders) {
        SCOPED_TRACE(named.what);
        const QByteArray& folder = this->*named.folder;
        // A path opened on the program, as the system hands the argument over.
        const LaunchArguments opened = LaunchArguments::read({ "space-atlas", folder });
        ASSERT_EQ(opened.openedPaths.size(), 1);
        std::uint64_t before = walks();
        delegate.applicationOpenFile(opened.openedPaths.first());
        finishScan(before);
        expectScanned(folder, named.file);

        // The "pathToScan:" form goes through the scan requests.
        scan().volumesController()->selectHomeFolder();
        const LaunchArguments option = LaunchArguments::read({ "space-atlas", "pathToScan:" + folder });
        ASSERT_EQ(option.pathToScan, folder);
        before = walks();
        option.apply(requests, {});
        delegate.tellOtherApplicationsThatAppStarted();
        settle(StartScanningInLaunchedAppManager::kMinimumScanRequestIntervalMilliseconds);
        finishScan(before);
        expectScanned(folder, named.file);
    }
}

TEST_F(AssembledWindowByteNames, AChosenFolderIsScannedAndComesBackFromTheRecentsAndFavourites)
{
    m_chooseFolder = [this](QWidget*) { return std::optional<QByteArray>(latin1); };
    reopen();
    scan().actionScanFolder();
    finishScan(0);
    expectScanned(latin1, "in-latin1.bin");
    scan().doScanFolder(replacement);
    finishScan(1);
    expectScanned(replacement, "in-replacement.bin");

    // Stored as they always were when the name is UTF-8; as a file URL when it is not, which
    // a reader of plain paths skips.
    scan().saveFolderLists();
    const QStringList recents = m_defaults.stringListForKey(QStringLiteral("Recents")).value_or(QStringList());
    EXPECT_EQ(recents, (QStringList { QString::fromUtf8(replacement), QStringLiteral("file://") + base + "/caf%E9" }));

    // Reopened from the recents: each row scans exactly its folder.
    reopen();
    for (const Named& named : { kFolders[0], kFolders[2] }) {
        SCOPED_TRACE(named.what);
        const QByteArray& folder = this->*named.folder;
        const int row = volumeRowOfBytes(folder);
        ASSERT_GE(row, 0);
        clickRow(volumeList(), row);
        waitForTheSelectionSlide();
        const std::uint64_t before = walks();
        scan().startAction();
        finishScan(before);
        expectScanned(folder, named.file);
    }

    // Made a favourite, and the favourite after a new start.
    ASSERT_TRUE(scan().isSelectedRecentFolder());
    scan().actionAddToFavorites();
    EXPECT_TRUE(scan().isFolderAtPathInFavorite(replacement));
    scan().volumesController()->selectVolumeByName(latin1);
    scan().actionAddToFavorites();
    EXPECT_TRUE(scan().isFolderAtPathInFavorite(latin1));
    reopen();
    for (const Named& named : { kFolders[0], kFolders[2] }) {
        SCOPED_TRACE(named.what);
        const QByteArray& folder = this->*named.folder;
        EXPECT_TRUE(scan().isFolderAtPathInFavorite(folder));
        EXPECT_FALSE(scan().isRecentFolder(folder));
        const int row = volumeRowOfBytes(folder);
        ASSERT_GE(row, 0);
        clickRow(volumeList(), row);
        waitForTheSelectionSlide();
        const std::uint64_t before = walks();
        scan().startAction();
        finishScan(before);
        expectScanned(folder, named.file);
    }
}

TEST_F(AssembledWindowByteNames, EveryStartHandsItsOwnPathToTheWalk)
{
    scan().doScanFolder(latin1);
    finishScan(0);
    scan().doScanFolder(replacement);
    finishScan(1);

    // A row's scan button while the selection still slides to another row scans the button's row.
    const int latin1Row = volumeRowOfBytes(latin1);
    const int replacementRow = volumeRowOfBytes(replacement);
    ASSERT_GE(latin1Row, 0);
    ASSERT_GE(replacementRow, 0);
    clickRow(volumeList(), latin1Row);
    std::uint64_t before = walks();
    VolumesTableController& volumes = *assembly().volumesController();
    volumes.startScanItem(*volumes.rows().getItemByRow(replacementRow));
    finishScan(before);
    EXPECT_EQ(scan().dirwalker()->getRootItem()->getFullPath(), replacement);
    waitForTheSelectionSlide();

    // The home folder, asked for by another program, whatever row is selected.
    DistributedNotificationCenter offline(QDBusConnection(QStringLiteral("not-connected")));
    StartScanningInLaunchedAppManager requests(offline, m_clock);
    p1AppDelegate delegate({}, requests, m_clock, m_defaults, {});
    delegate.setScanCommands(assembly().scanCommands());
    scan().volumesController()->selectVolumeByName(latin1);
    before = walks();
    delegate.applyScanOptions(ScanOptions { std::nullopt, true });
    finishScan(before);
    EXPECT_EQ(scan().dirwalker()->getRootItem()->getFullPath(), QFile::encodeName(m_home.home()));
    EXPECT_EQ(volumes.getObjectForSelectedRow()->getPath(), QFile::encodeName(m_home.home()));
}

// A tmpfs mounted on a folder whose name is not UTF-8. tmpfs is no volume a person looks for,
// so the window's table names it a disk; the mount point comes from the kernel's own table,
// with its escapes.
class AssembledWindowByteNamedVolume : public AssembledWindowFixture {
protected:
    AssembledWindowByteNamedVolume()
        : point(QFile::encodeName(m_home.home()) + "/disk\xff")
    {
        if (::mkdir(point.constData(), 0755) == 0)
            disk.emplace(point);
        m_mountInfo = [this] {
            QFile table(QStringLiteral("/proc/self/mountinfo"));
            if (!table.open(QIODevice::ReadOnly))
                return QByteArray();
            QByteArray listed;
            for (const QByteArray& line : table.readAll().split('\n')) {
                const QList<QByteArray> fields = line.split(' ');
                if (fields.size() > 4 && MountTable::unescape(fields[4]) == point) {
                    const qsizetype separator = line.indexOf(" - ");
                    listed += line.left(separator) + " - ext4 /dev/sdz9 rw\n";
                }
            }
            return listed;
        };
    }

    QByteArray point;
    std::optional<testsupport::PrivateTmpfs> disk;
};

TEST_F(AssembledWindowByteNamedVolume, AppearsAsAVolumeRowAndScans)
{
    if (!disk || !disk->isValid())
        GTEST_SKIP() << "no tmpfs: " << (disk ? disk->failure().toStdString() : "no mount point");
    const QByteArray file = point + "/inside.bin";
    const int fd = ::open(file.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
    reopen(); // the mount was made after the first window read the table

    const int row = volumeRowOfBytes(point);
    ASSERT_GE(row, 0);
    const std::shared_ptr<TopLevelItem> item = assembly().volumesController()->rows().getItemByRow(row);
    ASSERT_TRUE(dynamic_cast<VolumeItem*>(item.get()));
    EXPECT_EQ(item->getName(), QStringLiteral("disk\uFFFD"));
    clickRow(volumeList(), row);
    CSTreeController& tree = *assembly().treeController();
    tree.startAction();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return tree.dirwalker()->currentOperation() && tree.dirwalker()->currentOperation()->isEnded();
        },
        10'000));
    settle(1000);
    const std::shared_ptr<FolderSystemItem> root = tree.dirwalker()->getRootItem();
    ASSERT_TRUE(root);
    EXPECT_TRUE(root->isVol());
    EXPECT_EQ(root->getFullPath(), point);
    bool found = false;
    for (std::size_t index = 0; index < root->numberOfChildren(); ++index)
        found = found || root->childAtIndex(index)->fullPath() == file;
    EXPECT_TRUE(found);
}

} // namespace
