/*
 * Maps a collection action to its two localized titles, a longer one for the main button and a
 * short one for the menu. Both functions are plain lookups without state, and each has one case
 * per action, so a new action needs a case in both.
 */
#include "Space_Atlas/operations/CollectionAction.h"

#include "Space_Atlas/texts/ActionTypeContextMenuControllerLocalizable.h"

namespace CollectionActions {

QString actionButtonTitle(CollectionAction action)
{
    switch (action) {
    case CollectionAction::remove:
        return ActionTypeContextMenuControllerLocalizable::removeActionButtonTitle();
    case CollectionAction::move:
        return ActionTypeContextMenuControllerLocalizable::moveActionButtonTitle();
    case CollectionAction::copy:
        return ActionTypeContextMenuControllerLocalizable::copyActionButtonTitle();
    }
    // A value outside the listed cases gives an empty title instead of another action's text.
    return {};
}

QString menuItemTitle(CollectionAction action)
{
    switch (action) {
    case CollectionAction::remove:
        return ActionTypeContextMenuControllerLocalizable::removeMenuItemTitle();
    case CollectionAction::move:
        return ActionTypeContextMenuControllerLocalizable::moveMenuItemTitle();
    case CollectionAction::copy:
        return ActionTypeContextMenuControllerLocalizable::copyMenuItemTitle();
    }
    return {};
}

} // namespace CollectionActions
