#pragma once

#include "Space_Atlas/scan/CollectionAction.h"

#include <QString>

namespace CollectionActions {

// The main button's title ("Review & Remove") and the action menu's item title ("Remove").
QString actionButtonTitle(CollectionAction action);
QString menuItemTitle(CollectionAction action);

} // namespace CollectionActions
