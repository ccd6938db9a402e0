#pragma once

#include "Space_Atlas/scan/CollectionAction.h"

// The command that runs on the collection, as the diagram's flashing status label shows it.
enum class DoCollectionCurrentOperationState : int {
    none = 0, // label hidden
    moving = 1,
    removing = 2,
    copying = 3,
    freeingUp = 4, // set by the diagram while purgeable space is freed
};

// The state of a command that starts with `action`.
constexpr DoCollectionCurrentOperationState operationStateForAction(CollectionAction action)
{
    switch (action) {
    case CollectionAction::remove:
        return DoCollectionCurrentOperationState::removing;
    case CollectionAction::move:
        return DoCollectionCurrentOperationState::moving;
    case CollectionAction::copy:
        return DoCollectionCurrentOperationState::copying;
    }
    return DoCollectionCurrentOperationState::none;
}
