#pragma once

#include <QString>

namespace VLCommonCocoaControls {

class VLTextViewContainer;

// Offered the links clicked in a text container.
class VLTextViewContainerDelegate {
public:
    virtual ~VLTextViewContainerDelegate() = default;
    // True when the delegate has handled the click; otherwise the link opens as usual.
    virtual bool onVLTextViewContainerClickedOnLink(VLTextViewContainer& container, const QString& link) = 0;
};

} // namespace VLCommonCocoaControls
