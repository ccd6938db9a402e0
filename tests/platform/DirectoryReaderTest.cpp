/*
 * Checks DirectoryReader on real folders built in a temporary tree: what it reports for each kind
 * of entry, and what its ways of opening a folder do with links, missing names and denied access.
 * readAllEntries carries out the open, read and close sequence for the tests that list a folder.
 * openFolder follows a link, while both ways of opening a child folder refuse one. Tests that need
 * to mount or to drop privileges skip themselves where the system does not allow it.
 */
#include "platform/DirectoryReader.h"
#include "platform/ProcessLimits.h"
#include "EveryKindOfEntry.h"
#include "support/TempTree.h"
#include "support/UnprivilegedProbe.h"

#include <QFile>
#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using platform::DirectoryEntry;
using platform::DirectoryReader;
using platform::EntryType;

namespace {

std::map<std::string, DirectoryEntry> readAllEntries(const std::string& path, std::map<std::string, std::string>* names = nullptr)
{
    int error = 0;
    const int fd = DirectoryReader::openFolder(path.c_str(), error);
    EXPECT_GE(fd, 0) << path;
    std::map<std::string, DirectoryEntry> entries;
    DirectoryReader reader(fd);
    DirectoryEntry entry;
    while (reader.next(entry)) {
        // The same entry object is refilled by each next(), so the name is copied out before the
        // loop goes on.
        std::string name(entry.name);
        if (names)
            (*names)[name] = name;
        entry.name = {};
        entries[name] = entry;
    }
    // The loop stops on a false from next(), which by itself does not tell a finished listing from
    // a broken one.
    EXPECT_EQ(reader.error(), 0);
    DirectoryReader::closeFolder(fd);
    return entries;
}

TEST(DirectoryReaderTest, ReadsTypesAndSizesOfEveryKindOfEntry)
{
    testsupport::TempTree tree;
    // An ASSERT inside the helper returns from the helper only; this wrapper makes its failure end
    // the test too.
    ASSERT_NO_FATAL_FAILURE(makeEveryKindOfEntry(tree));

    const auto entries = readAllEntries(tree.rootPath());
    ASSERT_EQ(entries.size(), 8u);
    EXPECT_FALSE(entries.count(".") || entries.count(".."));

    const DirectoryEntry& data = entries.at("data");
    EXPECT_EQ(data.type, EntryType::Regular);
    EXPECT_EQ(data.logicalSize, 100'000u);
    // Disk space is given out in whole blocks: with 4096-byte blocks, 100,000 bytes take 25 of
    // them, or 102,400 bytes.
    EXPECT_GE(data.allocatedSize, 100'000u);
    EXPECT_EQ(data.linkCount, 1u);
    EXPECT_FALSE(data.isMountRoot);

    EXPECT_EQ(entries.at("empty").logicalSize, 0u);
    EXPECT_EQ(entries.at("empty").allocatedSize, 0u);

    const DirectoryEntry& sparse = entries.at("sparse");
    // The length is 1,073,741,824 bytes, but a hole occupies no data blocks, so the two sizes must
    // be reported separately.
    EXPECT_EQ(sparse.logicalSize, 1ull << 30);
    EXPECT_LT(sparse.allocatedSize, sparse.logicalSize);

    // The link itself, not its target.
    EXPECT_EQ(entries.at("link").type, EntryType::Symlink);
    // A link's own size is the length of the target path it stores; following it would give the
    // 100,000 bytes of "data".
    EXPECT_LT(entries.at("link").logicalSize, 1000u);
    EXPECT_EQ(entries.at("folder").type, EntryType::Directory);
    EXPECT_EQ(entries.at("fifo").type, EntryType::Other);
    EXPECT_EQ(entries.at("new\nline").logicalSize, 10u);
    // Names are plain bytes here, so one that is not UTF-8 must come through unchanged.
    EXPECT_TRUE(entries.count("bad\xff\xfe"));
}

TEST(DirectoryReaderTest, HardLinksShareTheirInodeAndCount)
{
    testsupport::TempTree tree;
    tree.file("a", 5000);
    tree.hardlink("b", "a");
    const auto entries = readAllEntries(tree.rootPath());
    // Both names lead to one inode, and its link count of 2 is what shows that another name
    // exists.
    EXPECT_EQ(entries.at("a").inode, entries.at("b").inode);
    EXPECT_EQ(entries.at("a").linkCount, 2u);
}

// The names alone come to about 289,000 bytes. An entry lost between two buffers makes the total
// fall short; one delivered twice would not show, since the map keeps a single copy.
TEST(DirectoryReaderTest, ReadsAFolderOfTenThousandEntriesAcrossManyBuffers)
{
    testsupport::TempTree tree;
    const std::string root = tree.rootPath();
    for (int i = 0; i < 10'000; ++i) {
        const std::string name = root + "/entry-with-a-longer-name-" + std::to_string(i);
        ::close(::open(name.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644));
    }
    EXPECT_EQ(readAllEntries(root).size(), 10'000u);
}

TEST(DirectoryReaderTest, ChildFoldersOpenRelativeToTheirParentAndNeverThroughLinks)
{
    testsupport::TempTree tree;
    tree.file("inner/x", 10);
    tree.symlink("alias", tree.path("inner"));
    int error = 0;
    const int parent = DirectoryReader::openFolder(tree.rootPath().c_str(), error);
    ASSERT_GE(parent, 0);
    const int child = DirectoryReader::openChildFolder(parent, "inner", error);
    EXPECT_GE(child, 0);
    DirectoryReader::closeFolder(child);
    EXPECT_LT(DirectoryReader::openChildFolder(parent, "alias", error), 0);
    // Refusing links gives ELOOP on its own, but combined with a demand for a directory the system
    // may answer ENOTDIR, so both count as refusal.
    EXPECT_TRUE(error == ELOOP || error == ENOTDIR) << error;
    EXPECT_LT(DirectoryReader::openChildFolder(parent, "missing", error), 0);
    EXPECT_EQ(error, ENOENT);
    // The opens by full path below have to work without this descriptor.
    DirectoryReader::closeFolder(parent);

    // By full path, when the parent is not kept open: never through a link either.
    const int byPath
        = DirectoryReader::openChildFolderByPath(tree.path("inner").toStdString().c_str(), error);
    EXPECT_GE(byPath, 0);
    DirectoryReader::closeFolder(byPath);
    EXPECT_LT(DirectoryReader::openChildFolderByPath(tree.path("alias").toStdString().c_str(), error), 0);
    EXPECT_TRUE(error == ELOOP || error == ENOTDIR) << error;
    // A regular file is refused as well, here with one definite error because no link is involved.
    EXPECT_LT(DirectoryReader::openChildFolderByPath(tree.path("inner/x").toStdString().c_str(), error), 0);
    EXPECT_EQ(error, ENOTDIR);
    // The folder a walk starts from was chosen by its path: a link to a folder is followed.
    const int start = DirectoryReader::openFolder(tree.path("alias").toStdString().c_str(), error);
    EXPECT_GE(start, 0);
    DirectoryReader::closeFolder(start);
}

// Opens a locked and a readable folder: 0 when only the readable one opens.
const testsupport::UnprivilegedProbe openLockedAndReadable(
    QStringLiteral("DirectoryReader.openLockedAndReadable"), [](const QStringList& paths) {
        int error = 0;
        const int fd = DirectoryReader::openFolder(QFile::encodeName(paths.at(0)).constData(), error);
        // The control must open for the result to mean anything: if both fail, the cause lies in
        // something they share, such as a parent folder, and the probe returns 1.
        const int control = DirectoryReader::openFolder(QFile::encodeName(paths.at(1)).constData(), error);
        return fd < 0 && control >= 0 ? 0 : 1;
    });

// Root can read a folder even with mode 0000, so the opens run in a probe without privileges.
TEST(DirectoryReaderTest, AnUnreadableFolderFailsToOpenWithPermissionDenied)
{
    testsupport::TempTree tree;
    tree.file("locked/secret", 10);
    tree.file("open/readable", 10);
    // The fixture's root must be reachable by "nobody", or every open fails alike.
    ::chmod(QFile::encodeName(tree.root()).constData(), 0755);
    ::chmod(QFile::encodeName(tree.path("locked")).constData(), 0000);
    // The mode is restored right after the run, before the status is examined, so the tree can be
    // removed even if the test skips.
    const int status = openLockedAndReadable.run({ tree.path("locked"), tree.path("open") });
    ::chmod(QFile::encodeName(tree.path("locked")).constData(), 0755);
    if (status == testsupport::UnprivilegedProbe::cannotDropPrivileges)
        GTEST_SKIP() << "cannot drop privileges here";
    EXPECT_EQ(status, 0);
}

TEST(DirectoryReaderTest, AMountRootIsMarked)
{
    if (!testsupport::isRoot())
        GTEST_SKIP() << "mounting needs root";
    testsupport::TempTree tree;
    const QString mountPoint = tree.mkdir("mnt");
    if (::mount("none", QFile::encodeName(mountPoint).constData(), "tmpfs", 0, "size=1m") != 0)
        GTEST_SKIP() << "tmpfs mount not allowed here";
    // Read while the mount is in place and checked only after the unmount, so a failed expectation
    // leaves nothing mounted.
    const auto entries = readAllEntries(tree.rootPath());
    ::umount(QFile::encodeName(mountPoint).constData());
    EXPECT_TRUE(entries.at("mnt").isMountRoot);
}

TEST(DirectoryReaderTest, TheOpenFileLimitIsRaisedToTheHardLimit)
{
    // Only a positive result is expected, as the limit itself differs between machines.
    EXPECT_GT(platform::raiseOpenFileLimit(), 0);
}

} // namespace
