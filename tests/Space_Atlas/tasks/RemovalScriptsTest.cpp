/*
 * Checks the texts that two removal scripts build from a list of paths, and the request each of
 * them offers to the root helper. The texts for permanent removal are compared but not run; the
 * trash text is also run by bash on a temporary tree. Real files are needed even for comparing,
 * because the permanent removal looks at the disk while it builds: missing items and file flags
 * change its text.
 */
#include "Space_Atlas/tasks/MoveToTrashUsingShellBashScript.h"
#include "Space_Atlas/tasks/RemovePermanentlyBashScript.h"
#include "support/TempTree.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

using testsupport::TempTree;

namespace {

// The scripts take file names as bytes, in the encoding of the file system.
QByteArrayList removalScriptsBytes(const QStringList& paths)
{
    QByteArrayList bytes;
    for (const QString& path : paths)
        bytes << QFile::encodeName(path);
    return bytes;
}

// Takes the flag off again so the temporary tree can go.
struct FlagGuard {
    // The bare letter, `i` or `a`, without a sign.
    QString flag;
    QString path;
    ~FlagGuard() { testsupport::chattr(QStringLiteral("-") + flag, path); }
};

// Empty lines are dropped, so the final line break has to be checked on its own.
QStringList linesOf(const QString& text)
{
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

TEST(RemovalScripts, PermanentRemovalNamesEachExistingItemOnceAfterItsFolders)
{
    TempTree tree;
    const QString a = tree.file(QStringLiteral("dir/a"), 1);
    // Holds the four characters that keep a meaning inside double quotes in the shell; each must
    // come out behind a backslash.
    const QString b = tree.file(QStringLiteral("dir/b \"$`\\"), 1);
    const QString dangling = tree.symlink(QStringLiteral("dir/link"), tree.path(QStringLiteral("nothing")));
    const QString missing = tree.path(QStringLiteral("dir/missing"));

    const RemovePermanentlyBashScript script(removalScriptsBytes({ a, b, a, dangling, missing }));
    EXPECT_TRUE(script.requireAdminPrivileges());
    EXPECT_TRUE(script.allowBackgroundBuild());
    const QString dir = tree.path(QStringLiteral("dir"));
    // Five paths give three commands: the repeated `a` and the missing item are left out, while
    // the dangling link counts as existing.
    EXPECT_EQ(linesOf(script.buildScript()),
        QStringList({ QStringLiteral("rm -rf \"%1/a\"").arg(dir),
            QStringLiteral("rm -rf \"%1/b \\\"\\$\\`\\\\\"").arg(dir),
            QStringLiteral("rm -rf \"%1/link\"").arg(dir) }));
    EXPECT_TRUE(script.buildScript().endsWith(QLatin1Char('\n')));
    EXPECT_TRUE(RemovePermanentlyBashScript(removalScriptsBytes({ missing })).buildScript().isEmpty());

    const RootHelperRequest request = script.rootHelperRequest();
    EXPECT_EQ(request.verb, RootHelperRequest::deleteVerb());
    // The request drops the repeat but, unlike the text, keeps the missing path, so it names four.
    EXPECT_EQ(request.paths, removalScriptsBytes({ a, b, dangling, missing }));
}

TEST(RemovalScripts, LockedFoldersAreUnlockedOnceBeforeTheirLockedItems)
{
    TempTree tree;
    const QString folder = tree.mkdir(QStringLiteral("locked"));
    const QString first = tree.file(QStringLiteral("locked/first"), 1);
    const QString second = tree.file(QStringLiteral("locked/second"), 1);
    // Tried first, so that a file system without flags ends the test before there is anything to
    // undo.
    if (!testsupport::chattr(QStringLiteral("+a"), second))
        GTEST_SKIP() << "this file system has no file flags";
    // Declared after the tree and therefore destroyed before it, so the flag is gone when the tree
    // is removed.
    const FlagGuard secondGuard { QStringLiteral("a"), second };
    ASSERT_TRUE(testsupport::chattr(QStringLiteral("+i"), folder));
    const FlagGuard folderGuard { QStringLiteral("i"), folder };

    // The folder is unlocked once, ahead of both items, and is not removed itself. `first` has no
    // flag and needs just its removal; `second` first loses the flag it really has, `a` and not
    // `i`.
    EXPECT_EQ(linesOf(RemovePermanentlyBashScript(removalScriptsBytes({ second, first })).buildScript()),
        QStringList({ QStringLiteral("chattr -i \"%1\"").arg(folder),
            QStringLiteral("rm -rf \"%1\"").arg(first), QStringLiteral("chattr -a \"%1\"").arg(second),
            QStringLiteral("rm -rf \"%1\"").arg(second) }));
}

TEST(RemovalScripts, TrashTextCallsTheFunctionOncePerPath)
{
    const MoveToTrashUsingShellBashScript script({ "/a/b c", "/d\"$" }, "/home/u/.local/share/Trash");
    EXPECT_TRUE(script.requireAdminPrivileges());
    EXPECT_TRUE(script.allowBackgroundBuild());
    const QString text = script.buildScript();
    EXPECT_TRUE(text.startsWith(
        QStringLiteral("user=$(whoami)\nuid=$(id -u \"$user\")\nfunction movetotrash () {\n")));
    EXPECT_TRUE(script.contents().contains(QStringLiteral("trash=\"/home/u/.local/share/Trash/files/\"")));
    EXPECT_TRUE(script.contents().endsWith(QStringLiteral("  done\n}")));
    // Each call is added behind a line break of its own, so the text does not end in one.
    EXPECT_TRUE(text.endsWith(QStringLiteral("}\n\nmovetotrash \"/a/b c\"\nmovetotrash \"/d\\\"\\$\"")));
    // Without paths, what remains is the function and a single line break.
    EXPECT_EQ(MoveToTrashUsingShellBashScript(removalScriptsBytes({}), QFile::encodeName(QStringLiteral("/t"))).buildScript(),
        MoveToTrashUsingShellBashScript(removalScriptsBytes({}), QFile::encodeName(QStringLiteral("/t"))).contents() + QLatin1Char('\n'));
    EXPECT_EQ(script.rootHelperRequest().verb, RootHelperRequest::trashVerb());
}

TEST(RemovalScripts, TrashTextNumbersTakenNamesWhenBashRunsIt)
{
    TempTree tree;
    const QString trash = tree.mkdir(QStringLiteral("Trash/files"));
    // With `a.txt` and `a 1.txt` taken, the next free name is `a 2.txt`: the number goes before
    // the extension.
    tree.file(QStringLiteral("Trash/files/a.txt"), 1);
    tree.file(QStringLiteral("Trash/files/a 1.txt"), 1);
    tree.mkdir(QStringLiteral("Trash/files/x.app"));
    tree.file(QStringLiteral("Trash/files/plain"), 1);
    const QString file = tree.file(QStringLiteral("items/a.txt"), 7);
    // A folder's name is not split at the dot, so the number follows the whole of it: `x.app 1`.
    const QString folder = tree.mkdir(QStringLiteral("items/x.app"));
    // The dot is in the parent folder's name and must not be taken for the start of an extension.
    const QString plain = tree.file(QStringLiteral("items/v1.0/plain"), 3);

    const MoveToTrashUsingShellBashScript script(removalScriptsBytes({ file, folder, plain }), QFile::encodeName(tree.path(QStringLiteral("Trash"))));
    QProcess bash;
    bash.start(QStringLiteral("bash"), { QStringLiteral("-c"), script.buildScript() });
    ASSERT_TRUE(bash.waitForFinished(30000));
    EXPECT_EQ(bash.exitCode(), 0) << bash.readAllStandardError().toStdString();
    // The files already in the trash have one byte, so sizes 7 and 3 prove that the moved ones
    // arrived under the new names.
    EXPECT_EQ(QFileInfo(trash + QStringLiteral("/a 2.txt")).size(), 7);
    EXPECT_TRUE(QFileInfo(trash + QStringLiteral("/x.app 1")).isDir());
    EXPECT_EQ(QFileInfo(trash + QStringLiteral("/plain 1")).size(), 3);
    EXPECT_FALSE(QFile::exists(file));
}
