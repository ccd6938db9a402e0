/*
 * Supplies a text view container with its own kind of view: the base asks makeTextView for one,
 * and that view makes itself uneditable while it is constructed.
 */
#include "VLCommonCocoaControls/VLUnsmoothableTextViewContainer.h"

#include "VLCommonCocoaControls/UneditableTextView.h"

namespace VLCommonCocoaControls {

VLUnsmoothableTextViewContainer::UneditableUnsmoothableTextView::UneditableUnsmoothableTextView(
    QWidget* parent)
    : NSUnsmoothableTextView(parent)
{
    UneditableTextView::makeUneditable(*this);
}

VLUnsmoothableTextViewContainer::VLUnsmoothableTextViewContainer(QWidget* parent)
    : VLTextViewContainer(parent)
{
}

QTextEdit* VLUnsmoothableTextViewContainer::makeTextView()
{
    // Created without a parent, so whoever calls makeTextView has to take ownership.
    auto* view = new UneditableUnsmoothableTextView();
    view->setGeometry(0, 0, 1, 1);
    return view;
}

} // namespace VLCommonCocoaControls
