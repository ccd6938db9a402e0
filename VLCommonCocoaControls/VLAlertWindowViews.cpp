/*
 * Creates every view once as a child of one window, so Qt deletes them along with it; the
 * background view stays null until one is supplied.
 */
#include "VLCommonCocoaControls/VLAlertWindowViews.h"

#include "VLCocoaPackage/IsMouseOver.h"

VLAlertWindowViews::VLAlertWindowViews(QSize size)
{
    auto* window = new AlertWindowCanBecomeKeyWindow(QRect(QPoint(0, 0), size));
    m_window = window;
    m_backgroundContainerView = new QWidget(window);
    m_alertIcon = new ScaledImageView(window);
    m_alertTitleField = new AttributedTextLabel(window);
    m_alertSubtitleField = new AttributedTextLabel(window);
    for (QPointer<HoverCustomButton>* slot : { &m_firstButton, &m_secondButton, &m_thirdButton }) {
        auto* button = new HoverCustomButton(window);
        button->awakeFromNib();
        *slot = button;
    }
    m_checkboxButton = new ImageCheckBox(window);
    m_checkboxButton->setCheckable(true);
    m_readMoreButton = new CustomButton(window);
    m_readMoreButton->awakeFromNib();
}

void VLAlertWindowViews::replaceBackgroundView(QWidget* view)
{
    QPointer<QWidget> previous = m_backgroundView;
    m_backgroundView = view;
    // The old view is unparented, not deleted, so from here its owner must free it. Passing null
    // only removes the old view, and passing the current one changes nothing.
    if (previous && previous != view)
        previous->setParent(nullptr);
    if (!view || previous == view || !m_backgroundContainerView)
        return;
    IsMouseOver::addBackgroundToContainer(view, m_backgroundContainerView);
}
