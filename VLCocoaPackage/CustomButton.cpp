#include "VLCocoaPackage/CustomButton.h"

#include "VLCocoaPackage/AttributedTextDrawing.h"
#include "VLCocoaPackage/CompoundCustomButtonStyleModifier.h"
#include "VLCocoaPackage/EmptyCustomButtonAttributedStringGenerator.h"

#include <QKeyEvent>
#include <QPainter>

#include <cmath>

CustomButton::CustomButton(QWidget* parent)
    : QAbstractButton(parent)
    , m_normalMarkup(std::make_shared<EmptyCustomButtonAttributedStringGenerator>())
    , m_alternateMarkup(std::make_shared<EmptyCustomButtonAttributedStringGenerator>())
{
}

void CustomButton::awakeFromNib()
{
    m_isLoaded = true;
    CustomButtonStyle& style = *m_style;
    style.text().setFont(font());
    style.text().setAlignment(m_alignment);
    style.setImage(m_image);
    style.setAlternateImage(m_alternateImage);
    style.text().setLineBreakMode(m_lineBreakMode);
    if (const CustomButtonStyleModifierPtr modifier = styleModifier())
        modifier->apply(style);
    style.text().configureGenerators(*m_normalMarkup, *m_alternateMarkup);
    updateAppearance();
}

void CustomButton::setNormalMarkup(CustomButtonAttributedStringGeneratorPtr markup)
{
    if (markup)
        m_normalMarkup = std::move(markup);
}

void CustomButton::setAlternateMarkup(CustomButtonAttributedStringGeneratorPtr markup)
{
    if (markup)
        m_alternateMarkup = std::move(markup);
}

void CustomButton::applyStyleModifier(const CustomButtonStyleModifier& modifier)
{
    modifier.apply(*m_style);
    m_style->text().configureGenerators(*m_normalMarkup, *m_alternateMarkup);
    updateAppearance();
}

CustomButtonStyleModifierPtr CustomButton::styleModifier() const
{
    return std::make_shared<CompoundCustomButtonStyleModifier>();
}

void CustomButton::updateAppearance()
{
    if (!m_isLoaded)
        return;
    m_attributedTitle = makeAttributedTitle(title());
    m_attributedAlternateTitle = makeAttributedAlternateTitle(title());
    m_image = m_style->image();
    m_alternateImage = m_style->alternateImage();
    m_alphaValue = isEnabled() ? 1.0 : m_style->alphaValueForDisabledState();
    m_cellBackgroundStyle = m_style->backgroundStyle();
    m_intrinsicContentSizeCached.reset();
    updateGeometry();
    update();
}

AttributedString CustomButton::makeAttributedTitle(const QString& text) const
{
    return m_normalMarkup->attributedString(m_normalMarkup->escapedText(text));
}

AttributedString CustomButton::makeAttributedAlternateTitle(const QString& text) const
{
    return m_alternateMarkup->attributedString(m_alternateMarkup->escapedText(text));
}

QSize CustomButton::contentSizeForAttributedTitle(const AttributedString& title) const
{
    const QSizeF drawn = title.isEmpty() ? QSizeF(0, 0) : AttributedTextDrawing::size(title);
    const qreal titleWidth
        = drawn.width() + 4.0 + m_style->text().headIndent() + m_style->text().tailIndent();
    const qreal titleHeight = drawn.height();

    qreal width = titleWidth;
    qreal height = titleHeight;
    if (m_image) {
        const QSizeF image = m_image->size();
        switch (m_imagePosition) {
        case ImagePosition::NoImage:
            break;
        case ImagePosition::ImageOnly:
            width = image.width();
            height = image.height();
            break;
        case ImagePosition::ImageLeft:
        case ImagePosition::ImageRight:
        case ImagePosition::ImageLeading:
        case ImagePosition::ImageTrailing:
            width = titleWidth + image.width();
            height = std::max(titleHeight, image.height());
            break;
        case ImagePosition::ImageBelow:
        case ImagePosition::ImageAbove:
            width = std::max(titleWidth, image.width());
            height = titleHeight + image.height();
            break;
        case ImagePosition::ImageOverlaps:
            width = std::max(titleWidth, image.width());
            height = std::max(titleHeight, image.height());
            break;
        default:
            width = 0;
            height = 0;
            break;
        }
    }
    width += m_style->horizontalContentSizeIncrease();
    if (const auto minimum = m_style->minContentWidth(); minimum && width < *minimum)
        width = *minimum;
    return QSize(int(std::ceil(width)), int(std::ceil(height)));
}

QSize CustomButton::contentSizeForTitle(const QString& text) const
{
    return contentSizeForAttributedTitle(makeAttributedTitle(text));
}

void CustomButton::setUseCursor(std::optional<QCursor> cursor)
{
    m_useCursor = std::move(cursor);
    if (m_useCursor)
        setCursor(*m_useCursor);
    else
        unsetCursor();
}

void CustomButton::makeTrackingArea()
{
    m_trackingArea = std::make_shared<TrackingArea>(
        QRectF(rect()), TrackingArea::MouseEnteredAndExited | TrackingArea::ActiveInKeyWindow);
    TrackingArea::add(this, m_trackingArea);
}

void CustomButton::setTrackingEnable(bool enable)
{
    m_isTrackingEnable = enable;
    if (m_trackingArea)
        TrackingArea::remove(this, m_trackingArea);
    if (enable && isEnabled())
        makeTrackingArea();
}

void CustomButton::updateTrackingAreas()
{
    if (!m_trackingArea)
        return;
    TrackingArea::remove(this, m_trackingArea);
    if (isTrackingEnable() && isEnabled())
        makeTrackingArea();
}

void CustomButton::setPlainTitles(const QString& title)
{
    QTextCharFormat format;
    format.setFont(font(), QTextCharFormat::FontPropertiesAll);
    m_attributedTitle = AttributedString(title, format);
    m_attributedAlternateTitle = m_attributedTitle;
    m_intrinsicContentSizeCached.reset();
    updateGeometry();
    update();
}

void CustomButton::setTitle(const QString& title)
{
    setText(title);
    if (!m_isLoaded)
        setPlainTitles(title);
    updateAppearance();
}

void CustomButton::setEnabled(bool enabled)
{
    if (enabled == m_clickEnabled)
        return;
    m_clickEnabled = enabled;
    updateAppearance();
    if (m_trackingArea)
        TrackingArea::remove(this, m_trackingArea);
    if (isTrackingEnable() && isEnabled())
        makeTrackingArea();
}

void CustomButton::setImage(ImagePtr image)
{
    m_image = std::move(image);
    update();
}

void CustomButton::setAlternateImage(ImagePtr image)
{
    m_alternateImage = std::move(image);
    update();
}

void CustomButton::setImagePosition(ImagePosition position)
{
    m_imagePosition = position;
    update();
}

void CustomButton::setAlphaValue(qreal alpha)
{
    m_alphaValue = alpha;
    update();
}

QSize CustomButton::sizeHint() const
{
    if (!m_intrinsicContentSizeCached)
        m_intrinsicContentSizeCached = contentSizeForAttributedTitle(m_attributedTitle);
    return *m_intrinsicContentSizeCached;
}

CustomButton::ImagePosition CustomButton::effectiveImagePosition() const
{
    switch (m_imagePosition) {
    case ImagePosition::ImageLeading:
        return isRightToLeft() ? ImagePosition::ImageRight : ImagePosition::ImageLeft;
    case ImagePosition::ImageTrailing:
        return isRightToLeft() ? ImagePosition::ImageLeft : ImagePosition::ImageRight;
    default:
        return m_imagePosition;
    }
}

void CustomButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHints(
        QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.setOpacity(m_alphaValue);

    const bool pressed = isDown();
    const AttributedString& title
        = pressed && !m_attributedAlternateTitle.isEmpty() ? m_attributedAlternateTitle : m_attributedTitle;
    const ImagePtr& image = pressed && m_alternateImage ? m_alternateImage : m_image;
    const QRectF bounds = rect();
    ImagePosition position = image ? effectiveImagePosition() : ImagePosition::NoImage;

    // The image at its own size, scaled down proportionally when the button is smaller.
    QSizeF imageSize;
    if (image && position != ImagePosition::NoImage) {
        imageSize = image->size();
        if (imageSize.width() > bounds.width() || imageSize.height() > bounds.height())
            imageSize = imageSize.scaled(bounds.size(), Qt::KeepAspectRatio);
    }
    const qreal titleHeight = title.isEmpty() ? 0 : AttributedTextDrawing::size(title).height();
    const qreal centreX = (bounds.width() - imageSize.width()) / 2;
    const qreal centreY = (bounds.height() - imageSize.height()) / 2;
    const qreal columnTop = (bounds.height() - imageSize.height() - titleHeight) / 2;

    QRectF imageRect;
    QRectF titleRect = bounds;
    switch (position) {
    case ImagePosition::ImageOnly:
        imageRect = QRectF(QPointF(centreX, centreY), imageSize);
        titleRect = QRectF();
        break;
    case ImagePosition::ImageLeft:
        imageRect = QRectF(QPointF(0, centreY), imageSize);
        titleRect = bounds.adjusted(imageSize.width(), 0, 0, 0);
        break;
    case ImagePosition::ImageRight:
        imageRect = QRectF(QPointF(bounds.width() - imageSize.width(), centreY), imageSize);
        titleRect = bounds.adjusted(0, 0, -imageSize.width(), 0);
        break;
    case ImagePosition::ImageAbove:
        imageRect = QRectF(QPointF(centreX, columnTop), imageSize);
        titleRect = QRectF(0, columnTop + imageSize.height(), bounds.width(), titleHeight);
        break;
    case ImagePosition::ImageBelow:
        titleRect = QRectF(0, columnTop, bounds.width(), titleHeight);
        imageRect = QRectF(QPointF(centreX, columnTop + titleHeight), imageSize);
        break;
    case ImagePosition::ImageOverlaps:
        imageRect = QRectF(QPointF(centreX, centreY), imageSize);
        break;
    default:
        break;
    }
    if (image && !imageRect.isEmpty())
        image->draw(painter, imageRect);
    if (!titleRect.isEmpty())
        AttributedTextDrawing::draw(painter, title, titleRect);
}

void CustomButton::mousePressEvent(QMouseEvent* event)
{
    if (m_clickEnabled)
        QAbstractButton::mousePressEvent(event);
}

void CustomButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_clickEnabled)
        QAbstractButton::mouseReleaseEvent(event);
}

// A disabled button must not be clicked from the keyboard either.
static bool isClickKey(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Space || event->key() == Qt::Key_Select;
}

void CustomButton::keyPressEvent(QKeyEvent* event)
{
    if (!m_clickEnabled && isClickKey(event))
        return;
    QAbstractButton::keyPressEvent(event);
}

void CustomButton::keyReleaseEvent(QKeyEvent* event)
{
    if (!m_clickEnabled && isClickKey(event))
        return;
    QAbstractButton::keyReleaseEvent(event);
}

void CustomButton::resizeEvent(QResizeEvent* event)
{
    QAbstractButton::resizeEvent(event);
    updateTrackingAreas();
}
