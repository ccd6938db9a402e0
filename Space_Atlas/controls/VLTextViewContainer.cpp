/*
 * Adds a link format and on-demand measuring to the shared text container. The format is stored
 * here, offered to the base class through linkFormat, and followed by showing the text again.
 */
#include "Space_Atlas/controls/VLTextViewContainer.h"

#include "Space_Atlas/textkit/FigmaColor.h"

VLTextViewContainer::VLTextViewContainer(QWidget* parent)
    : VLCommonCocoaControls::VLTextViewContainer(parent)
{
}

void VLTextViewContainer::awakeFromNib()
{
    // The base set-up comes first, as setting the link format below shows the text at once.
    VLCommonCocoaControls::VLTextViewContainer::awakeFromNib();
    QTextCharFormat link;
    const QColor blue = FigmaColor(FigmaColor::blue_link).color();
    link.setForeground(blue);
    link.setUnderlineColor(blue);
    setLinkTextAttributes(link);
}

QSize VLTextViewContainer::sizeForWidth(qreal width)
{
    return sizeCalculator().sizeOfText(text(), width);
}

void VLTextViewContainer::setLinkTextAttributes(const QTextCharFormat& attributes)
{
    m_linkTextAttributes = attributes;
    showText();
}
