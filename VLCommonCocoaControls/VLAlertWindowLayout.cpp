/*
 * Places the controls of an alert window by hand from a fixed table of measures. setSize picks a
 * row of the table and fixes the window size; apply then works out positions from those measures
 * and the window's current width and height, so setSize has to come first for a new size to count.
 * Text runs down from the top, while the buttons and the read-more link sit on a row measured from
 * the bottom edge.
 */
#include "VLCommonCocoaControls/VLAlertWindowLayout.h"

#include "VLCommonCocoaControls/VLAlertWindowViews.h"

#include <algorithm>

namespace {
constexpr int olderAlertButtonHeight = 28;
constexpr int olderAlertButtonSpacing = 12;
constexpr int olderAlertEdgeMargin = 20;
} // namespace

VLAlertWindowLayout::Metrics VLAlertWindowLayout::metricsFor(Size size)
{
    switch (size) {
    case Size::withOneActionButton:
        return { 24, 24, 88, 88, 30, 12, 18, 9, 7, 112, false, QSize(622, 172) };
    case Size::withCheckbox:
        return { 22, 24, 68, 68, 34, 8, 18, 20, 21, 112, true, QSize(468, 186) };
    case Size::withReadMoreLink:
        return { 24, 28, 68, 68, 24, 12, 18, 8, 6, 210, false, QSize(753, 170) };
    case Size::standard:
        break;
    }
    return { 24, 24, 88, 88, 45, 8, 18, 9, 7, 112, false, QSize(552, 172) };
}

void VLAlertWindowLayout::setSize(Size size, const VLAlertWindowViews& views)
{
    m_metrics = metricsFor(size);
    if (ImageCheckBox* checkbox = views.checkboxButton())
        checkbox->setEnabled(m_metrics.checkboxEnabled);
    if (QWidget* window = views.window()) {
        // Equal minimum and maximum sizes keep the user from resizing the window.
        window->setMinimumSize(m_metrics.window);
        window->setMaximumSize(m_metrics.window);
        window->resize(m_metrics.window);
    }
}

void VLAlertWindowLayout::apply(const VLAlertWindowViews& views) const
{
    QWidget* window = views.window();
    if (!window)
        return;
    const Metrics& m = m_metrics;
    const int width = window->width();
    const int height = window->height();
    if (QWidget* background = views.backgroundContainerView()) {
        background->setGeometry(window->rect());
        background->lower();
    }
    views.alertIcon()->setGeometry(QRectF(m.iconLeft, m.iconTop, m.iconWidth, m.iconHeight).toRect());
    const int textX = qRound(m.iconLeft + m.iconWidth + m.textLeft);
    const int textWidth = std::max(0, width - textX - olderAlertEdgeMargin);
    // QWidget's heightForWidth gives -1 when the height does not depend on the width; the floor of
    // 16 covers that case.
    const int titleHeight = std::max(views.alertTitleField()->heightForWidth(textWidth), 16);
    views.alertTitleField()->setGeometry(textX, qRound(m.titleTop), textWidth, titleHeight);
    const int textY = qRound(m.titleTop) + titleHeight + qRound(m.textTop);
    const int subtitleHeight = std::max(views.alertSubtitleField()->heightForWidth(textWidth), 16);
    views.alertSubtitleField()->setGeometry(textX, textY, textWidth, subtitleHeight);

    // Buttons from the right edge: the first rightmost.
    int right = width - olderAlertEdgeMargin;
    // In a window 172 high the row starts at 172 - 20 - 28 = 124.
    const int buttonY = height - olderAlertEdgeMargin - olderAlertButtonHeight;
    bool mostRight = true;
    for (HoverCustomButton* button : { views.firstButton(), views.secondButton(), views.thirdButton() }) {
        if (!button || button->isHidden())
            continue;
        // The special width goes to the first button that is not hidden, whichever it is. In a
        // window 552 wide, a width of 112 makes it span 420 to 532, and the next one ends at 532 -
        // 112 - 12 = 408.
        const int buttonWidth = mostRight ? qRound(m.mostRightButtonWidth) : 112;
        mostRight = false;
        button->setGeometry(right - buttonWidth, buttonY, buttonWidth, olderAlertButtonHeight);
        right -= buttonWidth + olderAlertButtonSpacing;
    }
    // The checkbox under the text, kept clear of the buttons' row.
    const int checkboxHeight = 18;
    // The smaller value wins: tall text pushes the checkbox down only as far as the limit above
    // the buttons.
    const int checkboxY = std::min(
        textY + subtitleHeight + qRound(m.checkboxTop), buttonY - qRound(m.checkboxBottom) - checkboxHeight);
    views.checkboxButton()->setGeometry(
        textX, checkboxY, std::max(0, width - textX - olderAlertEdgeMargin), checkboxHeight);
    // By now right lies one spacing left of the last placed button, so the link takes the room
    // left in the row, or no width when there is none.
    views.readMoreButton()->setGeometry(textX, buttonY, std::max(0, right - textX), olderAlertButtonHeight);
}
