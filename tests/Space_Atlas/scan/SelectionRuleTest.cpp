/*
 * Checks which items may be selected, removed, moved or copied, and the set of protected paths
 * that feeds into this. The rule tests build trees in memory, mark items as hidden, collected,
 * cloud-stored or unreadable, and compare the resulting lock reason or permission with a table.
 * They share the application's stored hidden-files setting, so each sets it through a scoped guard
 * before asking. The checker tests build a path set from described sources or a plain list, and
 * look up exact paths in it, as strings or through items.
 */
#include "Space_Atlas/scan/SelectionRule.h"
#include "Space_Atlas/scan/SpecialSystemItem.h"
#include "Space_Atlas/scan/SystemFilesChecker.h"
#include "Space_Atlas/scan/UserInfo.h"

#include "TreeFixture.h"
#include "platform/UserDefaults.h"
#include "support/TempTree.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using Kind = SelectionLockReason::Kind;

// Sets the hidden-files setting for one scope. The destructor removes the key instead of restoring
// an earlier value, so two guards must not overlap: the inner one would leave the outer one
// without its setting.
class HiddenFilesSetting {
public:
    explicit HiddenFilesSetting(bool allow)
    {
        platform::UserDefaults::standard().setBool(SelectionRule::allowRemovingHiddenFilesKey, allow);
    }
    ~HiddenFilesSetting()
    {
        platform::UserDefaults::standard().removeObjectForKey(SelectionRule::allowRemovingHiddenFilesKey);
    }
};

// Makes a file of size 0; the last argument marks it as cloud-stored.
FileSystemItem* cloudFile(FolderSystemItem* parent, const char* name, bool hidden)
{
    return FileSystemItem::initWithPathSize(name, parent, 0, 0, hidden, true);
}

// An empty result means that nothing locks the item and it can be selected.
std::optional<SelectionLockReason> reasonOf(const FileSystemItem* item)
{
    return item->selectionAvailability().lockReason();
}

// A tree under "/", so that its top folders carry the protected paths of this machine.
struct SystemTree : TreeFixture {
    SystemTree()
        : TreeFixture("/")
    {
    }
};

} // namespace

// Each item meets several tests of the rule; the first that applies decides, and the
// hidden-files setting frees only the two hidden reasons.
TEST(SelectionRule, FirstApplyingTestDecidesWithHiddenFilesOffAndOn)
{
    SystemTree fixture;
    FolderSystemItem* usr = TreeFixture::folder(fixture.root, "usr");
    // A package holds content like a folder, yet its lock reason is expected with false, as for a
    // file.
    FolderSystemItem* opt = TreeFixture::package(fixture.root, "opt", 10); // protected package
    FolderSystemItem* data = TreeFixture::folder(fixture.root, "data");
    FileSystemItem* plain = TreeFixture::file(data, "plain.txt", 1);
    FileSystemItem* hiddenFile = TreeFixture::file(data, ".hidden", 1, true);
    FolderSystemItem* hiddenFolder = TreeFixture::folder(data, ".cache", true);
    FileSystemItem* inHiddenFile = TreeFixture::file(hiddenFolder, "inside.txt", 1);
    FolderSystemItem* inHiddenFolder = TreeFixture::folder(hiddenFolder, "sub");
    FileSystemItem* cloudHidden = cloudFile(data, ".report.pages", true);
    FileSystemItem* cloud = cloudFile(data, "report.pages", false);
    FolderSystemItem* collected = TreeFixture::folder(data, "collected");
    FileSystemItem* hiddenInCollected = TreeFixture::file(collected, ".x", 1, true);
    collected->setCollected(true);
    // A collected folder whose children are protected paths: "/" itself.
    SystemTree collectedRoot;
    FolderSystemItem* usrUnderCollected = TreeFixture::folder(collectedRoot.root, "usr");
    // This needs a tree of its own. Collecting "/" in the first tree would put all its other items
    // below a collected folder, and their reasons would turn into topSelected.
    collectedRoot.root->setCollected(true);
    SpecialSystemItem* special
        = SpecialSystemItem::initWithType(SpecialSystemItemType::Purgeable, data, QString(), 5);
    // Folders the walk could not open.
    FolderSystemItem* unreadable = TreeFixture::folder(data, "unreadable");
    // The flag is set by hand, so the test needs no real folder without read permission.
    unreadable->setAccessDenied(true);
    FolderSystemItem* unreadableHidden = TreeFixture::folder(data, ".unreadable", true);
    unreadableHidden->setAccessDenied(true);

    // Holds the expected reason under both values of the setting. Only items locked for being
    // hidden, or for lying in a hidden folder, differ between the two.
    struct Case {
        const char* what;
        const FileSystemItem* item;
        std::optional<SelectionLockReason> hiddenOff;
        std::optional<SelectionLockReason> hiddenOn;
    };
    const std::optional<SelectionLockReason> available;
    // Items that meet two tests show the order. ".report.pages" is hidden and cloud-stored and
    // reports cloud-stored; ".unreadable" is hidden and denied and reports inaccessible; ".x" is
    // hidden inside a collected folder and reports topSelected. "inside.txt" is not hidden itself,
    // so its reason is isTopHidden, taken from ".cache" above it. The second value of a reason is
    // true for folders and false for files and packages.
    const Case cases[] = {
        { "plain file", plain, available, available },
        { "collected folder itself", collected, available, available },
        { "hidden file", hiddenFile, SelectionLockReason { Kind::isHidden, false }, available },
        { "hidden folder", hiddenFolder, SelectionLockReason { Kind::isHidden, true }, available },
        { "file in hidden folder", inHiddenFile, SelectionLockReason { Kind::isTopHidden, false },
            available },
        { "folder in hidden folder", inHiddenFolder, SelectionLockReason { Kind::isTopHidden, true },
            available },
        { "cloud-stored hidden file", cloudHidden, SelectionLockReason { Kind::isCloudStored },
            SelectionLockReason { Kind::isCloudStored } },
        { "cloud-stored file", cloud, SelectionLockReason { Kind::isCloudStored },
            SelectionLockReason { Kind::isCloudStored } },
        { "protected folder", usr, SelectionLockReason { Kind::isSystem, true },
            SelectionLockReason { Kind::isSystem, true } },
        { "protected package", opt, SelectionLockReason { Kind::isSystem, false },
            SelectionLockReason { Kind::isSystem, false } },
        { "root folder /", fixture.root, SelectionLockReason { Kind::isSystem, true },
            SelectionLockReason { Kind::isSystem, true } },
        { "special item", special, SelectionLockReason { Kind::specialSystemItem },
            SelectionLockReason { Kind::specialSystemItem } },
        { "unreadable folder", unreadable, SelectionLockReason { Kind::inaccessible, true },
            SelectionLockReason { Kind::inaccessible, true } },
        { "unreadable hidden folder", unreadableHidden, SelectionLockReason { Kind::inaccessible, true },
            SelectionLockReason { Kind::inaccessible, true } },
        { "hidden file in collected folder", hiddenInCollected, SelectionLockReason { Kind::topSelected },
            SelectionLockReason { Kind::topSelected } },
        { "protected folder in collected folder", usrUnderCollected,
            SelectionLockReason { Kind::topSelected }, SelectionLockReason { Kind::topSelected } },
    };
    for (bool allowHidden : { false, true }) {
        // Made inside the loop, so the key is removed after the first pass and set afresh for the
        // second.
        HiddenFilesSetting setting(allowHidden);
        for (const Case& test : cases) {
            SCOPED_TRACE(std::string(test.what) + (allowHidden ? " (hidden allowed)" : " (hidden refused)"));
            const auto expected = allowHidden ? test.hiddenOn : test.hiddenOff;
            EXPECT_EQ(reasonOf(test.item), expected);
            // The yes-or-no answer must agree with the reason: selectable exactly when there is
            // none.
            EXPECT_EQ(test.item->isItemSelectable(), !expected.has_value());
        }
    }
}

// Remove and move follow the rule; copy is refused only below a collected folder or for
// an item locked for another reason than protection or hiding.
TEST(SelectionRule, ProtectedAndHiddenItemsMayBeCopiedButNotRemoved)
{
    // Hidden items have to be refused here, or the rows for them would allow remove and move.
    HiddenFilesSetting setting(false);
    SystemTree fixture;
    FolderSystemItem* usr = TreeFixture::folder(fixture.root, "usr");
    FolderSystemItem* data = TreeFixture::folder(fixture.root, "data");
    FileSystemItem* hiddenFile = TreeFixture::file(data, ".hidden", 1, true);
    FolderSystemItem* hiddenFolder = TreeFixture::folder(data, ".cache", true);
    FileSystemItem* inHidden = TreeFixture::file(hiddenFolder, "a", 1);
    FileSystemItem* cloud = cloudFile(data, "report.pages", false);
    FileSystemItem* plain = TreeFixture::file(data, "plain", 1);
    FolderSystemItem* collected = TreeFixture::folder(data, "collected");
    FileSystemItem* inCollected = TreeFixture::file(collected, "b", 1);
    FileSystemItem* hiddenInCollected = TreeFixture::file(collected, ".c", 1, true);
    SpecialSystemItem* special
        = SpecialSystemItem::initWithType(SpecialSystemItemType::Unscanned, data, QString(), 5);
    // Set on the folder alone; the two files below it are locked through their parent.
    collected->setCollected(true);

    struct Case {
        const char* what;
        const FileSystemItem* item;
        bool remove, move, copy;
    };
    // Copying leaves the original in place, so protection and hiding do not forbid it. ".c" is
    // hidden too, but lies in a collected folder, and that reason comes first: it may not be
    // copied, while ".hidden" outside may.
    const Case cases[] = {
        { "plain", plain, true, true, true },
        { "protected", usr, false, false, true },
        { "hidden file", hiddenFile, false, false, true },
        { "file in hidden folder", inHidden, false, false, true },
        { "inside collected folder", inCollected, false, false, false },
        { "hidden inside collected folder", hiddenInCollected, false, false, false },
        { "cloud-stored", cloud, false, false, false },
        { "special", special, false, false, false },
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        EXPECT_EQ(test.item->canPerformWithAction(CollectionAction::remove), test.remove);
        EXPECT_EQ(test.item->canPerformWithAction(CollectionAction::move), test.move);
        EXPECT_EQ(test.item->canPerformWithAction(CollectionAction::copy), test.copy);
    }
}

TEST(SystemFilesChecker, ProtectsRootFoldersMountsAndExistingHomeFoldersExactly)
{
    testsupport::TempTree machine;
    // The folder "root" plays the part of "/", so "root/libfancy" has to come out as the protected
    // path "/libfancy".
    machine.mkdir("root/libfancy");
    const QString home = machine.mkdir("home/anna");
    machine.mkdir("home/anna/Documents");
    machine.mkdir("home/anna/Schreibtisch");
    machine.mkdir("home/anna/.config");
    machine.file("home/anna/Music"); // a file, not the music folder
    const QString other = machine.mkdir("home/bob");
    machine.mkdir("home/bob/Desktop");
    {
        // The inner scope closes the file and so writes it out before the checker reads it.
        QFile dirs(machine.path("user-dirs.dirs"));
        ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
        // The entries cover four cases: a folder that exists under a translated name, one that
        // does not exist, the home folder itself, and a path that is not absolute. Only the first
        // adds a new protected path.
        dirs.write("# written by xdg-user-dirs-update\n"
                   "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
                   "XDG_MUSIC_DIR=\"$HOME/Musik\"\n"
                   "XDG_PUBLICSHARE_DIR=\"$HOME/\"\n"
                   "XDG_VIDEOS_DIR=\"relative/ignored\"\n");
    }

    SystemFilesChecker::Sources sources;
    sources.rootListingPath = machine.path("root");
    sources.mountPoints = { "/", "/media/anna/USB STICK", "/boot/efi" };
    sources.homeFolders = { home, other };
    // The user-dirs file applies to this home. The other home has no such file here and gets its
    // "Desktop" by the standard name.
    sources.currentHome = home;
    sources.userDirsFile = machine.path("user-dirs.dirs");
    // The number goes into the name of the trash folder, ".Trash-1000", which is expected at "/"
    // and on the USB volume.
    sources.userID = 1000;
    const SystemFilesChecker checker(SystemFilesChecker::buildSystemPaths(sources));

    // "/usr" and "/etc" are protected although the listed root holds only "libfancy", so fixed
    // names are added to the listing. The same goes for "lost+found" and the trash folder, which
    // are never created here.
    for (const QString& path : { QString("/"), QString("/usr"), QString("/etc"), QString("/var/lib"),
             QString("/libfancy"), QString("/lost+found"), QString("/.Trash-1000"),
             QString("/media/anna/USB STICK"), QString("/media/anna/USB STICK/lost+found"),
             QString("/media/anna/USB STICK/.Trash-1000"), QString("/boot/efi"), home, home + "/Documents",
             home + "/Schreibtisch", home + "/.config", other, other + "/Desktop" }) {
        EXPECT_TRUE(checker.contains(path)) << path.toStdString();
    }
    // Lookup is exact: a trailing slash, another case or a path below a protected folder does not
    // match. In the home, "Musik" and "Downloads" do not exist and "Music" is a file, so none of
    // them is protected.
    for (const QString& path : { QString("/usr/"), QString("/USR"), QString("/usr/games/x"),
             QString("/media/anna/USB STICK/film.mkv"), home + "/Music", home + "/Musik", home + "/Downloads",
             home + "/Documents/letter.odt", QString("relative/ignored"), QString("/home/anna/") }) {
        EXPECT_FALSE(checker.contains(path)) << path.toStdString();
    }
}

TEST(SystemFilesChecker, SharedSetHoldsTheSystemFoldersAndTheHome)
{
    // These calls use the shared set for the machine the test runs on, so only paths that any
    // Linux system has are named, and the home is asked from UserInfo.
    EXPECT_TRUE(SystemFilesChecker::isSystemFileAt("/usr"));
    EXPECT_TRUE(SystemFilesChecker::isSystemFileAtPath("/proc"));
    EXPECT_TRUE(SystemFilesChecker::isSystemFileAt("/"));
    EXPECT_FALSE(SystemFilesChecker::isSystemFileAt("/usr/share/doc"));
    EXPECT_TRUE(SystemFilesChecker::isSystemFileAt(UserInfo::current().homePath));
}

// An item is looked up by the path it shows, whose bytes that are no UTF-8 read as U+FFFD;
// the name filter in front of the set must answer as the set itself would.
TEST(SystemFilesChecker, ItemsAnswerAsTheirShownPaths)
{
    // Four protected paths, chosen so that a name alone can mislead: one with an accent, one with
    // the replacement character, and one two folders deep.
    const SystemFilesChecker checker({ QStringLiteral("/"), QStringLiteral("/data/caf\u00e9"),
        QStringLiteral("/data/old\ufffd"), QStringLiteral("/data/deep/keep") });
    TreeFixture tree("/");
    FolderSystemItem* data = TreeFixture::folder(tree.root, "data");
    FolderSystemItem* deep = TreeFixture::folder(data, "deep");
    struct Case {
        const char* what;
        const FileSystemItem* item;
        bool protectedPath;
    };
    const Case cases[] = {
        { "top item", tree.root, true },
        { "UTF-8 name", TreeFixture::file(data, "caf\xc3\xa9", 1), true },
        { "Latin-1 byte reads as U+FFFD", TreeFixture::file(data, "old\xe9", 1), true },
        { "same name, other folder", TreeFixture::file(deep, "caf\xc3\xa9", 1), false },
        { "deeper path", TreeFixture::folder(deep, "keep"), true },
        { "name of no protected path", TreeFixture::file(data, "plain", 1), false },
        { "folder above a protected path", data, false },
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        EXPECT_EQ(checker.containsItem(*test.item), test.protectedPath);
        // Compares the lookup by item with the one by string, so the two routes cannot drift apart
        // even if a row of the table is changed.
        EXPECT_EQ(checker.containsItem(*test.item), checker.contains(test.item->displayPath()));
    }
}
