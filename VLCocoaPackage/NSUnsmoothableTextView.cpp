/*
 * Replaces the widget's and document's fonts at construction and again whenever a smoothed font is
 * set.
 */
#include "VLCocoaPackage/NSUnsmoothableTextView.h"

#include "VLCocoaPackage/FontSmoothing.h"

#include <QEvent>

NSUnsmoothableTextView::NSUnsmoothableTextView(QWidget* parent)
    : QTextEdit(parent)
{
    unsmoothFonts();
}

void NSUnsmoothableTextView::changeEvent(QEvent* event)
{
    QTextEdit::changeEvent(event);
    // unsmoothFonts sets the font and so causes another FontChange; the strategy check ends that
    // recursion.
    if (event->type() == QEvent::FontChange && !(font().styleStrategy() & QFont::NoSubpixelAntialias))
        unsmoothFonts();
}

void NSUnsmoothableTextView::unsmoothFonts()
{
    setFont(GraphicsContext::unsmoothedFont(font()));
    document()->setDefaultFont(GraphicsContext::unsmoothedFont(document()->defaultFont()));
}
