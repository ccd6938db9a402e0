/*
 * Creates the three response buttons once and then restyles the same ones whenever the titles
 * change. Setting titles runs in two passes: the first resets each button's look, width and title
 * and hides it, the second fills and shows those that have a title. The widths recorded here are
 * only numbers; the layout pass reads them and sets the geometry. Buttons are held weakly, so each
 * use checks for null.
 */
#include "VLCommonCocoaControls/VLCustomAlertButtonRow.h"

#include "VLCocoaPackage/CompoundCustomButtonStyleModifier.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The raw value indexes the three-element arrays, so the responses must have raw values 0 to 2.
int rowIndex(VLAlertButtonType::Response response)
{
    return VLAlertButtonType::rawValue(response);
}

// The button picture made wider: its rounded ends kept, its middle stretched.
ImagePtr alertButtonImageOfWidth(const ImagePtr& image, qreal width)
{
    // Only ever widens: a missing or empty image, or one already wide enough, is returned as it
    // is.
    if (!image || image->size().isEmpty() || width <= image->size().width())
        return image;
    constexpr qreal scale = 2.0;
    const QSizeF own = image->size();
    QImage source((own * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    source.fill(Qt::transparent);
    {
        QPainter painter(&source);
        image->draw(painter, QRectF(QPointF(0, 0), own * scale));
    }
    QImage wide(QSize(int(std::ceil(width * scale)), source.height()), QImage::Format_ARGB32_Premultiplied);
    wide.fill(Qt::transparent);
    // Each end is half the height plus two pixels, but at most half the width so the ends never
    // overlap. A 112 by 28 point picture is 224 by 56 pixels, giving ends of 30; widened to 150
    // points, the middle goes from 164 to 240 pixels.
    const int cap = std::min(source.height() / 2 + 2, source.width() / 2);
    QPainter painter(&wide);
    painter.drawImage(QRect(0, 0, cap, source.height()), source, QRect(0, 0, cap, source.height()));
    painter.drawImage(QRect(cap, 0, wide.width() - 2 * cap, source.height()), source,
        QRect(cap, 0, source.width() - 2 * cap, source.height()));
    painter.drawImage(QRect(wide.width() - cap, 0, cap, source.height()), source,
        QRect(source.width() - cap, 0, cap, source.height()));
    painter.end();
    // Set after painting, so the rectangles above count in pixels; 300 pixels then show as 150
    // points.
    wide.setDevicePixelRatio(scale);
    return std::make_shared<Image>(QSizeF(width, own.height()), QList<QImage> { wide }, false, image->name());
}

} // namespace

VLCustomAlertButtonRow::VLCustomAlertButtonRow(
    QWidget* window, QObject* context, std::function<void(QObject*)> clicked)
{
    for (Response response : responses) {
        auto* button = new HoverCustomButton(window);
        button->setImagePosition(CustomButton::ImagePosition::ImageOverlaps);
        button->setFocusPolicy(Qt::NoFocus);
        button->awakeFromNib();
        button->hide();
        QObject::connect(button, &QAbstractButton::clicked, context, [clicked, button] { clicked(button); });
        m_buttons[rowIndex(response)] = button;
    }
}

HoverCustomButton* VLCustomAlertButtonRow::button(Response response) const
{
    return m_buttons[rowIndex(response)];
}

qreal VLCustomAlertButtonRow::widthConstraint(Response response) const
{
    return m_widths[rowIndex(response)];
}

void VLCustomAlertButtonRow::clear()
{
    for (Response response : responses) {
        if (HoverCustomButton* button = this->button(response)) {
            button->hide();
            button->setTitle(QString());
        }
    }
}

void VLCustomAlertButtonRow::setTitles(
    const QStringList& titles, Response mainButton, const VLCustomAlertWindowConfig& config)
{
    m_titles = titles;
    m_mainButton = mainButton;
    const int count = int(titles.size());
    if (count == 0) {
        // With no titles the looks and widths keep their previous values; only visibility and text
        // change.
        clear();
        return;
    }
    for (Response response : responses) {
        HoverCustomButton* button = this->button(response);
        if (!button)
            continue;
        const VLCustomAlertButtonConfig& look
            = response == mainButton ? config.mainButtonStyle() : config.standardButtonStyle();
        button->setImagesSet(look.imagesSet);
        if (look.style)
            button->applyStyleModifier(*look.style);
        const bool hasTitle = rowIndex(response) < count;
        // Comes after the look's own style, so this margin is applied last.
        if (!hasTitle) {
            button->applyStyleModifier(*CompoundCustomButtonStyleModifier::fromDefaultModifiers(
                { CustomButtonStyleDefaultModifier::textMargin(1.0, 1.0) }));
        }
        // Starting again from the fixed widths keeps a long title from an earlier call from
        // leaving its button wide.
        m_widths[rowIndex(response)] = hasTitle ? responseButtonWidth : unusedButtonWidth;
        button->hide();
        button->setTitle(QString());
    }
    // Titles past the third get no button, though titles() still returns them.
    for (int position = 0; position < count && position < int(responses.size()); ++position) {
        HoverCustomButton* button = this->button(responses[position]);
        if (!button)
            continue;
        button->setTitle(titles[position]);
        button->show();
        // A title longer than the standard width (its margins included) widens its button,
        // and its pictures with it, rather than being cut.
        qreal& width = m_widths[rowIndex(responses[position])];
        // Measured after the style and title are set, since both affect the hint: a hint of 140
        // widens the 112-point button to 140.
        const qreal wanted = std::ceil(button->sizeHint().width());
        if (wanted > width) {
            width = wanted;
            const HoverCustomButton::ImagesSet& set = responses[position] == mainButton
                ? config.mainButtonStyle().imagesSet
                : config.standardButtonStyle().imagesSet;
            button->setImagesSet(
                { alertButtonImageOfWidth(set.image, width), alertButtonImageOfWidth(set.hoverImage, width),
                    alertButtonImageOfWidth(set.alternativeImage, width) });
        }
    }
}
