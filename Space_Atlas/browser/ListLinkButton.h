#pragma once

#include "VLCocoaPackage/ButtonWithPointingHandCursor.h"

// The list cells' button that shows the pointing-hand cursor over its whole bounds.
class ListLinkButton : public ButtonWithPointingHandCursor {
public:
    using ButtonWithPointingHandCursor::ButtonWithPointingHandCursor;
};
