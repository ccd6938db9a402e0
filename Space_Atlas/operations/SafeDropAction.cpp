/*
 * Picks copy before link when both are offered, whatever else is offered.
 */
#include "Space_Atlas/operations/SafeDropAction.h"

Qt::DropAction safeDropAction(Qt::DropActions offered)
{
    if (offered & Qt::CopyAction)
        return Qt::CopyAction;
    if (offered & Qt::LinkAction)
        return Qt::LinkAction;
    return Qt::IgnoreAction;
}
