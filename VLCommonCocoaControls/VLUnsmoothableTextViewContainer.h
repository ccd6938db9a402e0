#pragma once

#include "VLCocoaPackage/NSUnsmoothableTextView.h"
#include "VLCommonCocoaControls/VLTextViewContainer.h"

namespace VLCommonCocoaControls {

// A text container whose text view draws without font smoothing.
class VLUnsmoothableTextViewContainer : public VLTextViewContainer {
public:
    // Its text view: unsmoothed, never focused, keeping no selection.
    class UneditableUnsmoothableTextView : public NSUnsmoothableTextView {
    public:
        explicit UneditableUnsmoothableTextView(QWidget* parent = nullptr);
    };

    explicit VLUnsmoothableTextViewContainer(QWidget* parent = nullptr);

protected:
    QTextEdit* makeTextView() override;
};

} // namespace VLCommonCocoaControls
