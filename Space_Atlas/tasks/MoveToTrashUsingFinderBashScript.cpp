/*
 * Builds the text that has Finder delete the listed paths. A first block unlocks the locked parent
 * folders, then the items follow in batches, each unlocked if needed, collected in a list and
 * deleted together. Existence and locks are read while the text is built, not when it runs.
 */
#include "Space_Atlas/tasks/MoveToTrashUsingFinderBashScript.h"

#include "Space_Atlas/tasks/AppleScriptInBash.h"
#include "Space_Atlas/tasks/FileImmutableFlag.h"
#include "Space_Atlas/tasks/StringShellEscaping.h"
#include "foundation/PathText.h"

#include <QFile>

#include <set>
#include <sys/stat.h>

namespace {

// Something at the path, a dangling symbolic link included.
bool moveToTrashUsingFinderExists(const QString& path)
{
    struct stat status { };
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0;
}

void moveToTrashUsingFinderOpen(AppleScriptInBash& builder)
{
    AppleScriptInBash::Command::begin(builder);
    AppleScriptInBash::Command::beginTry(builder);
    AppleScriptInBash::Command::tellFinder(builder);
}

// Ends what the open helper began, in reverse order: the tell, the try, then the command. Each
// open needs exactly one close.
void moveToTrashUsingFinderClose(AppleScriptInBash& builder)
{
    AppleScriptInBash::Command::endTell(builder);
    AppleScriptInBash::Command::catchErrors(builder);
    AppleScriptInBash::Command::finish(builder);
}

// U1, and U2 and U3 when `locked`.
void moveToTrashUsingFinderUnlock(AppleScriptInBash& builder, const QString& path, bool locked)
{
    AppleScriptInBash::Command::add(builder,
        QStringLiteral("set posixFile to \"%1\" as POSIX file")
            .arg(StringShellEscaping::appleScriptEscaped(path)));
    if (!locked)
        return;
    AppleScriptInBash::Command::add(builder, QStringLiteral("set fItem to item posixFile"));
    AppleScriptInBash::Command::add(builder, QStringLiteral("set locked of fItem to false"));
}

void moveToTrashUsingFinderCloseBatch(AppleScriptInBash& builder)
{
    // AppleScript gives up on a reply after two minutes by default, which a large delete can
    // exceed.
    AppleScriptInBash::Command::add(builder, QStringLiteral("with timeout of 3600 seconds"));
    AppleScriptInBash::Command::add(builder, QStringLiteral("set result to delete filesToDelete"));
    AppleScriptInBash::Command::add(builder, QStringLiteral("end timeout"));
    moveToTrashUsingFinderClose(builder);
}

} // namespace

QString MoveToTrashUsingFinderBashScript::buildScript() const
{
    // Sets drop duplicates, so a folder shared by several items is unlocked once.
    std::set<QString> items;
    std::set<QString> folders;
    for (const QString& path : m_paths) {
        items.insert(path);
        folders.insert(PathText::stringByDeletingLastPathComponent(path));
    }

    QString text;
    AppleScriptInBash builder(text);
    bool unlocking = false;
    for (const QString& folder : folders) {
        // A lock state that cannot be read counts as unlocked.
        if (!moveToTrashUsingFinderExists(folder) || !FileImmutableFlag::isImmutable(QFile::encodeName(folder)).value_or(false))
            continue;
        if (!unlocking)
            moveToTrashUsingFinderOpen(builder);
        unlocking = true;
        moveToTrashUsingFinderUnlock(builder, folder, true);
    }
    // Folders come before the items because a locked folder keeps its entries from being removed.
    if (unlocking)
        moveToTrashUsingFinderClose(builder);

    // Counts the items in the open batch; missing ones are not counted. With a batch size of 2,
    // five existing items would give batches of 2, 2 and 1.
    int counter = 0;
    for (const QString& item : items) {
        if (!moveToTrashUsingFinderExists(item))
            continue;
        if (counter == 0) {
            moveToTrashUsingFinderOpen(builder);
            AppleScriptInBash::Command::add(builder, QStringLiteral("set filesToDelete to {}"));
        }
        ++counter;
        moveToTrashUsingFinderUnlock(builder, item, FileImmutableFlag::isImmutable(QFile::encodeName(item)).value_or(false));
        // Relies on posixFile, which the unlock helper has just set for this item.
        AppleScriptInBash::Command::add(builder, QStringLiteral("set end of filesToDelete to posixFile"));
        if (counter == batchSize) {
            moveToTrashUsingFinderCloseBatch(builder);
            counter = 0;
        }
    }
    // Closes a partly filled batch; after an exactly full one the counter is 0 and no block is
    // open.
    if (counter > 0)
        moveToTrashUsingFinderCloseBatch(builder);
    return text;
}
