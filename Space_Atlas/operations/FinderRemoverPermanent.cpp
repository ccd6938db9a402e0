/*
 * Hands over the paths as they come, repeats included, for deletion for good.
 */
#include "Space_Atlas/operations/FinderRemoverPermanent.h"

#include "Space_Atlas/tasks/RemovePermanentlyBashScript.h"

std::shared_ptr<const BashScript> FinderRemoverPermanent::makeScript(const QByteArrayList& paths) const
{
    return std::make_shared<RemovePermanentlyBashScript>(paths);
}
