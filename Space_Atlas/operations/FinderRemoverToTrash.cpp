#include "Space_Atlas/operations/FinderRemoverToTrash.h"

#include "Space_Atlas/tasks/MoveToTrashUsingShellBashScript.h"
#include "platform/Trash.h"

std::shared_ptr<const BashScript> FinderRemoverToTrash::makeScript(const QStringList& paths) const
{
    QStringList unique = paths;
    unique.removeDuplicates();
    return std::make_shared<MoveToTrashUsingShellBashScript>(unique, platform::Trash::homeTrashPath());
}
