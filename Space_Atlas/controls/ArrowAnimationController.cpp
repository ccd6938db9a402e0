/*
 * Stacks an animated arrow strip over a one-line caption. The caption is styled first and then
 * measured, and the layout gives the arrows the full width and the caption a centred box below; it
 * runs again on each resize and each new text.
 */
#include "Space_Atlas/controls/ArrowAnimationController.h"

#include "Space_Atlas/controls/ArrowAnimationView.h"
#include "Space_Atlas/textkit/FigmaColor.h"
#include "Space_Atlas/textkit/FigmaTextStyle.h"
#include "Space_Atlas/textkit/TextStyleApplierGenerator.h"
#include "Space_Atlas/texts/VolumeContentContainerLocalizable.h"
#include "VLCocoaPackage/AttributedTextDrawing.h"
#include "VLCommonCocoaControls/AttributedTextLabel.h"

#include <cmath>

ArrowAnimationController::ArrowAnimationController(QWidget* parent)
    : QWidget(parent)
    , m_animationView(new ArrowAnimationView(this))
    , m_descriptionLabel(new AttributedTextLabel(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setDescriptionText(VolumeContentContainerLocalizable::selectItemToReview());
}

void ArrowAnimationController::setAnimated(bool animated)
{
    // Keeps the value last asked for; the view can turn static by itself when its cycles run out,
    // without telling this widget.
    m_animated = animated;
    m_animationView->setAnimated(animated);
}

void ArrowAnimationController::setDescriptionText(const QString& text)
{
    const auto styler = TextStyleApplierGenerator::generate(FigmaColor::text_caption1__92percents_,
        FigmaTextStyle::style24, std::nullopt, TextStyleApplierGenerator::TextAlignment::Left,
        TextStyleApplierGenerator::LineBreakMode::ByTruncatingTail);
    m_descriptionLabel->setAttributedStringValue(styler->convertString(text));
    // A new text causes no resize event, so the layout is run by hand; at an unchanged size the
    // arrows keep their geometry and do not restart.
    layoutChildren();
}

QSize ArrowAnimationController::sizeHint() const
{
    const QSizeF text = AttributedTextDrawing::size(m_descriptionLabel->attributedStringValue());
    return { std::max(120, int(std::ceil(text.width()))), ArrowAnimationView::arrowHeight + labelHeight };
}

void ArrowAnimationController::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutChildren();
}

void ArrowAnimationController::layoutChildren()
{
    m_animationView->setGeometry(0, 0, width(), ArrowAnimationView::arrowHeight);
    // The line sits centred under the arrows.
    const int textWidth = std::min(width(),
        int(std::ceil(AttributedTextDrawing::size(m_descriptionLabel->attributedStringValue()).width())) + 2);
    // A text 130.4 wide in a 200-wide widget gets 131 + 2 = 133 and starts at x = 33; a wider text
    // is held to the widget's width.
    m_descriptionLabel->setGeometry(
        (width() - textWidth) / 2, ArrowAnimationView::arrowHeight, textWidth, labelHeight);
}
