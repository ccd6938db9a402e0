/*
 * Computes positions from a set of fixed distances and the views' own size hints. The distances
 * start at zero, so setDistances must run before either of the other methods. fittingHeight adds
 * up the same vertical parts that apply later places, which lets a caller size the window first
 * and then lay it out. apply works from the top down for the message and from the bottom up for
 * the button row, and the informative text takes what is left between them.
 */
#include "VLCommonCocoaControls/VLCustomAlertLayout.h"

#include "VLCocoaPackage/CustomButton.h"
#include "VLCommonCocoaControls/AttributedTextLabel.h"
#include "VLCommonCocoaControls/ImageCheckBox.h"
#include "VLCommonCocoaControls/ScaledImageView.h"
#include "VLCommonCocoaControls/VLCustomAlertButtonRow.h"

#include <QWidget>

#include <cmath>

namespace {

// Distances of the layout that no constraint outlet names.
constexpr qreal contentTrailing = 24;
constexpr qreal alertButtonHeight = 28;
constexpr qreal alertButtonSpacing = 12;
constexpr int minimumCheckboxHeight = 18;

} // namespace

void VLCustomAlertLayout::setDistances(bool showsCheckbox)
{
    m_iconLeft = 24;
    m_iconTop = 24;
    m_iconWidth = 76;
    m_iconHeight = 76;
    m_titleTop = 24;
    // Measured from the bottom of the message, not from the window's top.
    m_textTop = 11;
    m_textLeft = 18;
    m_checkboxTop = 15;
    m_checkboxBottom = showsCheckbox ? 19 : 15;
}

int VLCustomAlertLayout::fittingHeight(const Views& views, qreal windowWidth, int minimum) const
{
    // Must match the width used in apply, or the text would wrap differently from how it was
    // measured. A 420-point window leaves 420 - 118 - 24 = 278.
    const int textWidth = qMax(0, int(windowWidth - (m_iconLeft + m_iconWidth + m_textLeft) - contentTrailing));
    qreal needed = m_titleTop;
    if (views.message)
        needed += views.message->heightForWidth(textWidth);
    needed += m_textTop;
    if (views.informative)
        needed += views.informative->heightForWidth(textWidth);
    if (views.link && !views.link->isHidden())
        needed += views.link->sizeHint().height();
    // Counted even while the checkbox is hidden, because the button row is centred on this height.
    const int checkboxHeight
        = views.checkbox ? qMax(minimumCheckboxHeight, views.checkbox->sizeHint().height()) : 0;
    needed += m_checkboxTop + checkboxHeight + m_checkboxBottom;
    // A message of 17 and a text of 34 with a shown 18-point checkbox and no link need 24 + 17 +
    // 11 + 34 + 15 + 18 + 19 = 138, so a minimum of 140 wins.
    return qMax(minimum, int(std::ceil(needed)));
}

void VLCustomAlertLayout::apply(const Views& views) const
{
    if (!views.window)
        return;
    const qreal windowWidth = views.window->width();
    const qreal windowHeight = views.window->height();
    if (views.backgroundContainer) {
        views.backgroundContainer->setGeometry(0, 0, int(windowWidth), int(windowHeight));
        views.backgroundContainer->lower();
    }
    if (views.icon)
        views.icon->setGeometry(QRectF(m_iconLeft, m_iconTop, m_iconWidth, m_iconHeight).toRect());

    const qreal textLeft = m_iconLeft + m_iconWidth + m_textLeft;
    const int textWidth = qMax(0, int(windowWidth - textLeft - contentTrailing));
    qreal textBottom = m_titleTop;
    if (views.message) {
        const int height = views.message->heightForWidth(textWidth);
        views.message->setGeometry(int(textLeft), int(m_titleTop), textWidth, height);
        textBottom = m_titleTop + height;
    }

    // The bottom row: the buttons from the right, the first rightmost, each as wide as its
    // width constraint; the checkbox from the left edge of the icon, kept in place while
    // hidden.
    const int checkboxHeight
        = views.checkbox ? qMax(minimumCheckboxHeight, views.checkbox->sizeHint().height()) : 0;
    const qreal rowBottom = windowHeight - m_checkboxBottom;
    const qreal rowTop = rowBottom - checkboxHeight;
    // With a height of 140, a bottom distance of 19 and an 18-point checkbox, the row spans 103 to
    // 121, its centre is 112 and the buttons span 98 to 126.
    const qreal rowCentre = rowBottom - checkboxHeight / 2.0;
    qreal right = windowWidth - contentTrailing;
    qreal buttonsLeft = right;
    for (VLAlertButtonType::Response response : VLCustomAlertButtonRow::responses) {
        const qreal buttonWidth = views.buttons ? views.buttons->widthConstraint(response) : 0;
        HoverCustomButton* button = views.buttons ? views.buttons->button(response) : nullptr;
        if (button) {
            button->setGeometry(
                QRectF(right - buttonWidth, rowCentre - alertButtonHeight / 2, buttonWidth, alertButtonHeight)
                    .toRect());
            // Only shown buttons limit the checkbox. isHidden also works before the window is on
            // screen, when isVisible is false for every child.
            if (!button->isHidden())
                buttonsLeft = right - buttonWidth;
        }
        // Hidden buttons still use up their width and spacing. In a 500-point window the first
        // button spans 364 to 476 and the next ends at 352.
        right -= buttonWidth + alertButtonSpacing;
    }
    if (views.checkbox) {
        const int room = qMax(0, int(buttonsLeft - alertButtonSpacing - m_iconLeft));
        const int checkboxWidth = qMin(room, views.checkbox->sizeHint().width());
        views.checkbox->setGeometry(int(m_iconLeft), int(rowTop), checkboxWidth, checkboxHeight);
    }

    // The informative text, then the read-more link right under it, above the bottom row.
    const qreal informativeTop = textBottom + m_textTop;
    const qreal informativeRoom = rowTop - m_checkboxTop - informativeTop;
    const bool showsLink = views.link && !views.link->isHidden();
    const QSize link = views.link ? views.link->sizeHint() : QSize();
    if (views.informative) {
        const qreal wanted = views.informative->heightForWidth(textWidth);
        // With a link, the text takes just its own height so the link follows directly, capped to
        // leave the link room; without one it fills the whole gap. A window that is too short
        // gives zero, not a negative height.
        const qreal height
            = qMax<qreal>(0, showsLink ? qMin(wanted, informativeRoom - link.height()) : informativeRoom);
        views.informative->setGeometry(int(textLeft), int(informativeTop), textWidth, int(height));
    }
    if (views.link) {
        // QRect::bottom() is the last row inside the rectangle, so one more gives the first row
        // below the text.
        const qreal top = views.informative ? views.informative->geometry().bottom() + 1 : informativeTop;
        // Its text, not its margin, lines up with the texts above.
        const qreal left = textLeft - views.link->buttonStyle().text().headIndent();
        views.link->setGeometry(int(left), int(top), link.width(), link.height());
    }
}
