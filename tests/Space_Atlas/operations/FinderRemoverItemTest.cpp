/*
 * Tests how FinderRemoverItem judges one path before removal: which findings it collects, which
 * single group it draws from them, and whether it allows permanent removal with and without the
 * flag. The table test feeds it in-memory facts, so each row controls every answer the item can
 * ask for. Later tests drop the fake facts and use real files whose flags are set with chattr. The
 * delete right is checked in a probe run without privileges, because root may delete from sticky
 * and closed folders alike.
 */
#include "Space_Atlas/operations/FinderRemoverItem.h"
#include "Space_Atlas/operations/RemovalFileFacts.h"
#include "support/TempTree.h"
#include "support/UnprivilegedProbe.h"

#include <QFile>

#include <gtest/gtest.h>

#include <map>
#include <sys/stat.h>
#include <unistd.h>

using Error = FinderRemoverItem::RemoveErrorType;
using Group = FinderRemoverItem::GroupType;

namespace {

// Facts of an item "/v/dir/item" and its folder "/v/dir"; a missing answer is left out.
struct FinderRemoverItemFacts : RemovalFileFacts {
    // The defaults describe an unlocked file on the writable root volume, so an untouched object
    // gives no findings and a case states just what differs. Here false means "there, but not a
    // folder", while nullopt means nothing is at the path.
    std::optional<bool> isFolder = false;
    bool deletable = true;
    std::optional<Volume> volume = Volume { "/", false, true, QStringLiteral("ext4") };
    bool trash = true;
    // Keyed by full path, so a case can give the item and its folder different answers.
    std::map<QByteArray, bool> immutable;
    std::map<QByteArray, bool> writable;

    std::optional<bool> existsAsFolder(const QByteArray&) const override { return isFolder; }
    bool mayDelete(const QByteArray&) const override { return deletable; }
    std::optional<Volume> volumeOf(const QByteArray&) const override { return volume; }
    bool hasTrash(const QByteArray&, const Volume&) const override { return trash; }
    std::optional<bool> isImmutable(const QByteArray& path) const override
    {
        // A path without an entry answers nullopt, not false. The first row relies on this:
        // unanswered lock and write questions must add no finding.
        const auto found = immutable.find(path);
        return found == immutable.end() ? std::nullopt : std::optional<bool>(found->second);
    }
    std::optional<bool> isWritable(const QByteArray& path) const override
    {
        const auto found = writable.find(path);
        return found == writable.end() ? std::nullopt : std::optional<bool>(found->second);
    }
};

const QByteArray finderRemoverItemPath = "/v/dir/item";
const QByteArray finderRemoverItemParent = "/v/dir";

struct PrecheckCase {
    const char* name;
    std::function<void(FinderRemoverItemFacts&)> arrange;
    // A set, so the order in which a row lists its findings does not matter to the comparison.
    std::set<Error> findings;
    Group group;
    bool escalated; // with the flag false, as the privileged removal asks
};

RemovalFileFacts::Volume volumeAt(const char* root, bool readOnly, bool local, const char* format)
{
    return { QByteArray(root), readOnly, local, QString::fromLatin1(format) };
}

} // namespace

TEST(FinderRemoverItemTest, FindingsGroupAndEscalation)
{
    // Several findings still give one group, so the rows also pin which finding wins. The false at
    // the end of a row is as much a check as a true: such an item must not go on to permanent
    // removal with the flag false.
    const std::vector<PrecheckCase> cases = {
        { "nothing found", [](auto&) {}, {}, Group::Unknown, false },
        { "nothing at the path",
            [](auto& f) {
                f.isFolder = std::nullopt;
                // The delete right is refused as well, to show that an absent item ends with no
                // findings instead of HaventRightToDelete.
                f.deletable = false;
            },
            {}, Group::Unknown, false },
        { "only the delete right is missing", [](auto& f) { f.deletable = false; },
            { Error::HaventRightToDelete }, Group::HaventRightToDelete, true },
        { "locked file in a read-only folder",
            [](auto& f) {
                f.immutable[finderRemoverItemPath] = true;
                // Two findings, one group: the lock outranks the read-only folder, so the result
                // is LockedFiles and not ReadOnlyAccess.
                f.writable[finderRemoverItemParent] = false;
            },
            { Error::FileLocked, Error::ParentFolderHasReadOnlyAccess }, Group::LockedFiles, true },
        { "locked folder of the item", [](auto& f) { f.immutable[finderRemoverItemParent] = true; },
            { Error::ParentFolderLocked }, Group::LockedFiles, true },
        { "read-only folder item",
            [](auto& f) {
                f.isFolder = true;
                // The item's own write right counts because it is a folder. The next row sets the
                // same entry for a plain file and expects nothing.
                f.writable[finderRemoverItemPath] = false;
            },
            { Error::FolderHasReadOnlyAccess }, Group::ReadOnlyAccess, true },
        { "a file's own write right does not count",
            [](auto& f) { f.writable[finderRemoverItemPath] = false; }, {}, Group::Unknown, false },
        { "read-only NTFS volume",
            [](auto& f) {
                f.volume = volumeAt("/media/u/win", true, true, "ntfs3");
                f.trash = false;
                // All three answers are bad at once, which gives four findings, yet the read-only
                // NTFS volume decides the group. It is not escalated, since more rights do not
                // make a read-only mount writable.
                f.deletable = false;
            },
            { Error::ReadOnlyDisk, Error::ReadOnlyNTFSDisk, Error::DiskHasntTrash,
                Error::HaventRightToDelete },
            Group::ReadOnlyNTFSDisk, false },
        { "read-only volume of another format",
            [](auto& f) { f.volume = volumeAt("/media/u/cd", true, true, "iso9660"); },
            { Error::ReadOnlyDisk }, Group::ReadOnlyDisk, false },
        { "network volume without a trash",
            [](auto& f) {
                f.volume = volumeAt("/mnt/share", false, false, "cifs");
                // The lack of a trash is found too, but the remote disk decides the group. The
                // next rows show the same lack on a local disk, where it leads to ReadOnlyAccess
                // and is escalated.
                f.trash = false;
            },
            { Error::RemoteDisk, Error::DiskHasntTrash }, Group::NetworkDisk, false },
        { "volume without a trash",
            [](auto& f) {
                f.volume = volumeAt("/mnt/data", false, true, "ext4");
                f.trash = false;
            },
            { Error::DiskHasntTrash }, Group::ReadOnlyAccess, true },
        { "the root volume is never asked for a trash", [](auto& f) { f.trash = false; }, {}, Group::Unknown,
            false },
        { "a locked folder with many links is no hard-link folder",
            [](auto& f) {
                f.isFolder = true;
                f.immutable[finderRemoverItemPath] = true;
            },
            { Error::FileLocked }, Group::LockedFiles, true },
        { "no volume answer skips the volume tests",
            [](auto& f) {
                f.volume = std::nullopt;
                // With no volume there is nothing to ask a trash for, so this false must not turn
                // into DiskHasntTrash.
                f.trash = false;
            },
            {}, Group::Unknown, false },
    };
    for (const PrecheckCase& test : cases) {
        SCOPED_TRACE(test.name);
        // Fresh facts for each row, arranged before the item is built, so that no change leaks
        // into the next row and the item sees the arranged answers from the start.
        auto facts = std::make_shared<FinderRemoverItemFacts>();
        test.arrange(*facts);
        const FinderRemoverItem item(finderRemoverItemPath, facts);
        EXPECT_EQ(item.errorTypes(), test.findings);
        EXPECT_EQ(item.removeGroupType(), test.group);
        EXPECT_EQ(item.isCanBeRemovedPermanently(false), test.escalated);
        // With the flag true, a group other than the two read-only disk ones must allow removal.
        // The network disk row, for example, is refused with false and accepted with true.
        EXPECT_TRUE(item.isCanBeRemovedPermanently(true) || test.group == Group::ReadOnlyDisk
            || test.group == Group::ReadOnlyNTFSDisk);
        // An empty query is contained in any findings, also in an empty set.
        EXPECT_TRUE(item.containsErrorTypes({}));
        EXPECT_EQ(
            item.containsErrorTypes(std::vector<Error>(test.findings.begin(), test.findings.end())), true);
    }
}

TEST(FinderRemoverItemTest, NoPathAndRawValues)
{
    const FinderRemoverItem none(std::nullopt);
    EXPECT_TRUE(none.errorTypes().empty());
    EXPECT_EQ(none.removeGroupType(), Group::Unknown);
    // 9 still maps to an enumerator, while 10 and the negative value give nullopt instead of a
    // value outside the enum.
    EXPECT_EQ(FinderRemoverItem::removeErrorType(9), Error::HaventRightToDelete);
    EXPECT_EQ(FinderRemoverItem::removeErrorType(10), std::nullopt);
    EXPECT_EQ(FinderRemoverItem::removeErrorType(-1), std::nullopt);
}

TEST(FinderRemoverItemTest, RealFilesLockedMissingAndDanglingLink)
{
    testsupport::TempTree tree;
    const QString locked = tree.file(QStringLiteral("box/locked"), 3);
    const QString plain = tree.file(QStringLiteral("box/plain"), 3);
    // Nothing is created at the target, so a check that followed the link would take the item for
    // absent.
    const QString dangling
        = tree.symlink(QStringLiteral("box/dangling"), tree.path(QStringLiteral("nowhere")));
    // Setting the flag takes both privilege and file system support. Nothing has been locked yet
    // at this point, so skipping leaves no flag behind.
    if (!testsupport::chattr(QStringLiteral("+i"), locked))
        GTEST_SKIP() << "this file system keeps no immutable flag";

    // Without a facts argument the item gets its answers from the real file system.
    const FinderRemoverItem lockedItem(QFile::encodeName(locked));
    EXPECT_TRUE(lockedItem.containsErrorTypes({ Error::FileLocked }));
    EXPECT_EQ(lockedItem.removeGroupType(), Group::LockedFiles);
    EXPECT_TRUE(lockedItem.isCanBeRemovedPermanently(false));

    // An immutable folder accepts no new entries and gives none up, so its files had to be made
    // before this line, and the flag has to come off again before the tree can be deleted.
    ASSERT_TRUE(testsupport::chattr(QStringLiteral("+i"), tree.path(QStringLiteral("box"))));
    const FinderRemoverItem inLockedFolder(QFile::encodeName(plain));
    EXPECT_TRUE(inLockedFolder.containsErrorTypes({ Error::ParentFolderLocked }));
    EXPECT_FALSE(inLockedFolder.containsErrorTypes({ Error::FileLocked }));
    EXPECT_EQ(inLockedFolder.removeGroupType(), Group::LockedFiles);
    const FinderRemoverItem link(QFile::encodeName(dangling));
    // The link is judged as itself: it is not a folder, but it exists, so the lock on its folder
    // is still reported.
    EXPECT_FALSE(link.containsErrorTypes({ Error::FolderHasReadOnlyAccess }));
    EXPECT_TRUE(link.containsErrorTypes({ Error::ParentFolderLocked }));
    ASSERT_TRUE(testsupport::chattr(QStringLiteral("-i"), tree.path(QStringLiteral("box"))));
    ASSERT_TRUE(testsupport::chattr(QStringLiteral("-i"), locked));

    const FinderRemoverItem missing(QFile::encodeName(tree.path(QStringLiteral("box/gone"))));
    EXPECT_TRUE(missing.errorTypes().empty());
    EXPECT_EQ(missing.removeGroupType(), Group::Unknown);
    // Having no findings does not mean "may be removed": with the flag false the answer is still
    // no.
    EXPECT_FALSE(missing.isCanBeRemovedPermanently(false));

    // A new item for the same path, because the earlier one was built while the flag was on.
    const FinderRemoverItem unlocked(QFile::encodeName(locked));
    EXPECT_FALSE(unlocked.containsErrorTypes({ Error::FileLocked }));

    // Append-only keeps an item from going as surely as immutable does, and is escalated alike.
    ASSERT_TRUE(testsupport::chattr(QStringLiteral("+a"), plain));
    // Built while the flag is set and queried after it is cleared: the findings must be those from
    // the time of construction.
    const FinderRemoverItem appendOnly(QFile::encodeName(plain));
    ASSERT_TRUE(testsupport::chattr(QStringLiteral("-a"), plain));
    EXPECT_TRUE(appendOnly.containsErrorTypes({ Error::FileLocked }));
    EXPECT_EQ(appendOnly.removeGroupType(), Group::LockedFiles);
    EXPECT_TRUE(appendOnly.isCanBeRemovedPermanently(false));
}

// Exit status: one bit per path whose answer was wrong; the paths alternate deletable and not.
const testsupport::UnprivilegedProbe finderRemoverItemDeleteRight(
    QStringLiteral("FinderRemoverItem.deleteRight"), [](const QStringList& paths) {
        // For example, if path 1 is wrongly called deletable, the result is 1 << 1 = 2. The four
        // paths of the test give at most 15, which fits an exit status.
        int wrong = 0;
        for (int i = 0; i < paths.size(); ++i) {
            const bool expected = i % 2 == 0;
            if (RemovalFileFacts::system()->mayDelete(QFile::encodeName(paths[i])) != expected)
                wrong |= 1 << i;
        }
        return wrong;
    });

TEST(FinderRemoverItemTest, DeleteRightFollowsTheFolderAndTheStickyBit)
{
    testsupport::TempTree tree;
    const QString own = tree.file(QStringLiteral("sticky/own"), 1);
    const QString others = tree.file(QStringLiteral("sticky/others"), 1);
    const QString open = tree.file(QStringLiteral("open/any"), 1);
    const QString closed = tree.file(QStringLiteral("closed/any"), 1);
    const auto set = [](const QString& path, mode_t mode) {
        return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
    };
    // Other users need search permission on the root of the tree. Without it the answers would
    // tell whether the path can be reached, not what its own folder allows.
    ASSERT_TRUE(set(tree.root(), 0755));
    // The leading 1 is the sticky bit: anyone may write here, but an entry can be removed only by
    // its owner, the folder's owner or root. So "own" is deletable for the probe and "others" is
    // not.
    ASSERT_TRUE(set(tree.path(QStringLiteral("sticky")), 01777));
    ASSERT_TRUE(set(tree.path(QStringLiteral("open")), 0777));
    ASSERT_TRUE(set(tree.path(QStringLiteral("closed")), 0755));
    // "nobody" owns one entry of the sticky folder; root owns the rest.
    ASSERT_EQ(::chown(QFile::encodeName(own).constData(), 65534, 65534), 0);
    // The order matters, because the probe expects even positions to be deletable and odd ones
    // not. A new path must keep that alternation.
    const int status = finderRemoverItemDeleteRight.run({ own, others, open, closed });
    if (status == testsupport::UnprivilegedProbe::cannotDropPrivileges)
        GTEST_SKIP() << "cannot drop privileges here";
    EXPECT_EQ(status, 0) << "bit i set: path i answered wrongly";
}
