/*
 * Fits the controller's view into this widget and passes the background colour on to it. The view
 * is normally created by awakeFromNib; a colour set before that is only stored and is picked up as
 * the view is built, while a later one is applied to the root directly, so both orders end in the
 * same look.
 */
#include "VLCocoaPackage/AdaptiveBlendViewControllerContainer.h"

#include "VLCocoaPackage/ColoredView.h"
#include "VLCocoaPackage/IsMouseOver.h"

AdaptiveBlendViewControllerContainer::AdaptiveBlendViewControllerContainer(QWidget* parent)
    : QWidget(parent)
    , m_contentController(new AdaptiveBlendViewController(this))
{
}

void AdaptiveBlendViewControllerContainer::awakeFromNib()
{
    QWidget* content = m_contentController->view();
    content->setParent(this);
    content->setGeometry(rect());
    // Changing the parent hides a widget, so it has to be shown explicitly.
    content->show();
    IsMouseOver::constrainEqualAttributes(this,
        { LayoutAttribute::Width, LayoutAttribute::Height, LayoutAttribute::Leading, LayoutAttribute::Top },
        content);
}

QColor AdaptiveBlendViewControllerContainer::oldOSBackgroundColor() const
{
    return m_contentController->oldOSBackgroundColor();
}

void AdaptiveBlendViewControllerContainer::setOldOSBackgroundColor(const QColor& color)
{
    m_contentController->setOldOSBackgroundColor(color);
    // Only a loaded view is restyled; a view loaded later reads the colour itself.
    if (!m_contentController->isViewLoaded())
        return;
    if (auto* root = qobject_cast<ColoredView*>(m_contentController->view()))
        root->setBackgroundColor(
            AdaptiveBlendViewController::systemHasVisualEffects() ? QColor(Qt::transparent) : color);
}
