#pragma once

#include "Space_Atlas/controls/VLTextViewContainer.h"

// The application's text container drawn without font smoothing.
class VLUnsmoothableTextViewContainer : public VLTextViewContainer {
public:
    explicit VLUnsmoothableTextViewContainer(QWidget* parent = nullptr);

protected:
    void adjustShownText(AttributedString& text) const override;
};
