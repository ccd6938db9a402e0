#pragma once

#include "Space_Atlas/textkit/MarkupBridge.h"

#include "VLCocoaPackage/MutableParagraphStyle.h"

#include <memory>

// Ready stylers for texts of the older interface. Each is built on first read, once, and
// shared afterwards until its setter replaces it.
class MarkupBridgePredefined {
public:
    // A new copy of the system default paragraph, with tightening for truncation off.
    static MutableParagraphStyle defaultParagraph();

    static std::shared_ptr<MarkupBridge> bottomBarStatusLabel();
    static void setBottomBarStatusLabel(std::shared_ptr<MarkupBridge> bridge);
    static std::shared_ptr<MarkupBridge> grandAccessMarkupBridge();
    static void setGrandAccessMarkupBridge(std::shared_ptr<MarkupBridge> bridge);
    static std::shared_ptr<MarkupBridge> rateDialogRemindMeLaterBridge();
    static void setRateDialogRemindMeLaterBridge(std::shared_ptr<MarkupBridge> bridge);
    static std::shared_ptr<MarkupBridge> welcomeScreenLabelUnderTitleStyle();
    static void setWelcomeScreenLabelUnderTitleStyle(std::shared_ptr<MarkupBridge> bridge);
    static std::shared_ptr<MarkupBridge> welcomeScreenClickConfirmStyle();
    static void setWelcomeScreenClickConfirmStyle(std::shared_ptr<MarkupBridge> bridge);
    static std::shared_ptr<MarkupBridge> supportedDocumentTypesNameStyle();
    static void setSupportedDocumentTypesNameStyle(std::shared_ptr<MarkupBridge> bridge);
};
