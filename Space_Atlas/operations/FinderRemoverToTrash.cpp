/*
 * Builds the script that moves paths into the home Trash, dropping repeats because a moved path is
 * no longer in its place.
 */
#include "Space_Atlas/operations/FinderRemoverToTrash.h"

#include "Space_Atlas/tasks/MoveToTrashUsingShellBashScript.h"
#include "platform/LocalPath.h"
#include "platform/Trash.h"

std::shared_ptr<const BashScript> FinderRemoverToTrash::makeScript(const QByteArrayList& paths) const
{
    return std::make_shared<MoveToTrashUsingShellBashScript>(
        LocalPath::withoutDuplicates(paths), platform::Trash::homeTrashPath());
}
