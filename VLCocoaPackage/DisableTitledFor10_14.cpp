#include "VLCocoaPackage/DisableTitledFor10_14.h"

namespace Tabs {

void disableTitledFor10_14(QWidget*)
{
    // Never macOS 10.14 here: nothing to change.
}

} // namespace Tabs
