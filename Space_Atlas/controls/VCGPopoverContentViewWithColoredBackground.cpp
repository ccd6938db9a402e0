/*
 * Puts a styled background widget behind the content of the window this view sits in. Parent
 * changes and show events both lead to installBackground, which acts the first time the view has a
 * parent and does nothing after that. An event filter then keeps the background as large as the
 * window.
 */
#include "Space_Atlas/controls/VCGPopoverContentViewWithColoredBackground.h"

#include "Space_Atlas/textkit/FigmaColor.h"
#include "VLCommonCocoaControls/PopupWindowMainView.h"
#include "VLCommonCocoaControls/VCGUIConstants.h"

#include <QEvent>

namespace {
// Keeps the background over the whole window it was put in.
class FollowSize : public QObject {
public:
    FollowSize(QWidget* frame, QWidget* background)
        : QObject(background)
        , m_background(background)
    {
        frame->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            m_background->setGeometry(static_cast<QWidget*>(watched)->rect());
        // The filter only observes, so the window still handles its own resize.
        return false;
    }

private:
    // Also the filter's parent, which deletes the filter along with itself.
    QWidget* m_background;
};
} // namespace

VCGPopoverContentViewWithColoredBackground::VCGPopoverContentViewWithColoredBackground(QWidget* parent)
    : PopoverWithMessageView(parent)
{
}

bool VCGPopoverContentViewWithColoredBackground::event(QEvent* event)
{
    const bool handled = PopoverWithMessageView::event(event);
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::Show)
        installBackground();
    return handled;
}

void VCGPopoverContentViewWithColoredBackground::installBackground()
{
    // The window's frame: the top-level widget around this view.
    QWidget* frame = parentWidget() ? window() : nullptr;
    // Without a parent, window() would return this view itself; nothing is installed then, and a
    // later event tries again.
    if (!frame || m_installed)
        return;
    m_installed = true;
    auto* background = new PopupWindowMainView(frame->rect(), frame);
    background->setDrawSolidBase(true);
    background->setDrawHeader(false);
    background->setSolidBorder(std::nullopt);
    background->setCornerRadius(VCGUIConstants::largeWindowCornerRadius);
    background->setGradientBorderConfig(PopupWindowMainView::PopupGradientBorderConfig {
        FigmaColor(FigmaColor::vcg_stroke_gradientcomponent0).color(),
        FigmaColor(FigmaColor::vcg_stroke_gradientcomponent1).color(), 1.0 });
    new FollowSize(frame, background);
    // Lowered beneath its siblings so that the content stays on top. The explicit show is needed
    // because a child added to a visible window starts hidden.
    background->lower();
    background->show();
    m_backgroundView = background;
}
