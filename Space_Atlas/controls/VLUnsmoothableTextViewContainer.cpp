/*
 * Swaps the fonts of the text to be shown for unsmoothed ones.
 */
#include "Space_Atlas/controls/VLUnsmoothableTextViewContainer.h"

#include "VLCocoaPackage/FontSmoothing.h"

VLUnsmoothableTextViewContainer::VLUnsmoothableTextViewContainer(QWidget* parent)
    : VLTextViewContainer(parent)
{
}

void VLUnsmoothableTextViewContainer::adjustShownText(AttributedString& text) const
{
    // Works character by character, since one font set over the whole text would wipe out mixed
    // sizes and weights.
    for (int i = 0; i < text.length(); ++i) {
        QTextCharFormat format;
        format.setFont(GraphicsContext::unsmoothedFont(text.formatAt(i).font()));
        text.addAttributes(format, i, 1);
    }
}
