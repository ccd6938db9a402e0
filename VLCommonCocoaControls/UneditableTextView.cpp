/*
 * Turns a text view into a passive display, either itself on construction or another QTextEdit.
 */
#include "VLCommonCocoaControls/UneditableTextView.h"

namespace VLCommonCocoaControls {

UneditableTextView::UneditableTextView(QWidget* parent)
    : QTextEdit(parent)
{
    makeUneditable(*this);
}

void UneditableTextView::makeUneditable(QTextEdit& view)
{
    view.setReadOnly(true);
    // Must follow setReadOnly, which sets flags that still let the mouse select.
    view.setTextInteractionFlags(Qt::NoTextInteraction);
    view.setFocusPolicy(Qt::NoFocus);
    view.setContextMenuPolicy(Qt::NoContextMenu);
    view.setProperty(uneditableProperty, true);
}

} // namespace VLCommonCocoaControls
