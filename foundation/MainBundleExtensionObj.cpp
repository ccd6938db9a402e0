/*
 * Forwards the question to the main bundle, which derives the name.
 */
#include "foundation/MainBundleExtensionObj.h"

#include "foundation/Bundle.h"

std::optional<QString> MainBundleExtensionObj::appNameWithRemovedProSuffix()
{
    return Bundle::mainBundle().appNameWithRemovedProSuffix();
}
