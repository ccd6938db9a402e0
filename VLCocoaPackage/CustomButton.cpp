/*
 * Turns a title, a style and an enabled flag into what the button's cell draws. The style feeds
 * the two generators, the generators make the titles, and updateAppearance() copies titles, images
 * and alpha into the cell, which paintEvent() draws. Until awakeFromNib() has run,
 * updateAppearance() does nothing and the cell holds plain titles and whatever the setters put
 * there. A tracking area follows the size, the enabled flag and the tracking flag.
 */
#include "VLCocoaPackage/CustomButton.h"

#include "VLCocoaPackage/CompoundCustomButtonStyleModifier.h"
#include "VLCocoaPackage/EmptyCustomButtonAttributedStringGenerator.h"

#include <QKeyEvent>
#include <QPainter>


// Both generators start as real objects and the setters refuse null, so the title makers use them
// unchecked.
CustomButton::CustomButton(QWidget* parent)
    : QAbstractButton(parent)
    , m_normalMarkup(std::make_shared<EmptyCustomButtonAttributedStringGenerator>())
    , m_alternateMarkup(std::make_shared<EmptyCustomButtonAttributedStringGenerator>())
{
}

void CustomButton::awakeFromNib()
{
    // Must come first: updateAppearance() below returns at once while this is false.
    m_isLoaded = true;
    CustomButtonStyle& style = *m_style;
    // The button's own settings go in before the modifier, so that the modifier can override them.
    style.text().setFont(font());
    style.text().setAlignment(m_alignment);
    style.setImage(m_cell.image());
    style.setAlternateImage(m_cell.alternateImage());
    style.text().setLineBreakMode(m_lineBreakMode);
    if (const CustomButtonStyleModifierPtr modifier = styleModifier())
        modifier->apply(style);
    // The generators take their attributes from the finished style, so this follows the modifier
    // and precedes the making of titles.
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

// Overwrites the cell's images and alpha from the style, so after loading, values given to
// setImage() or setAlphaValue() last only until the next call.
void CustomButton::updateAppearance()
{
    if (!m_isLoaded)
        return;
    m_cell.setTitles(makeAttributedTitle(title()), makeAttributedAlternateTitle(title()));
    m_cell.setImage(m_style->image());
    m_cell.setAlternateImage(m_style->alternateImage());
    m_cell.setAlphaValue(isEnabled() ? 1.0 : m_style->alphaValueForDisabledState());
    m_cell.setBackgroundStyle(m_style->backgroundStyle());
    // The cached size belongs to the old title. It is dropped before updateGeometry(), which makes
    // layouts ask for sizeHint() again.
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
    return m_cell.contentSize(title, *m_style);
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
    // The rectangle is fixed when the area is made, which is why a resize has to rebuild it.
    m_trackingArea = std::make_shared<TrackingArea>(
        QRectF(rect()), TrackingArea::MouseEnteredAndExited | TrackingArea::ActiveInKeyWindow);
    TrackingArea::add(this, m_trackingArea);
}

void CustomButton::setTrackingEnable(bool enable)
{
    m_isTrackingEnable = enable;
    // The old area goes first, so two are not registered at once. The pointer is not cleared: when
    // set, it means an area was once made, not that one is active.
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
    // Takes over the whole font, not just the properties set explicitly on it.
    format.setFont(font(), QTextCharFormat::FontPropertiesAll);
    m_cell.setTitles(AttributedString(title, format), AttributedString(title, format));
    m_intrinsicContentSizeCached.reset();
    updateGeometry();
    update();
}

void CustomButton::setTitle(const QString& title)
{
    setText(title);
    // Before loading, the generators have no style yet, so the title is shown in the button's font
    // alone.
    if (!m_isLoaded)
        setPlainTitles(title);
    updateAppearance();
}

void CustomButton::setEnabled(bool enabled)
{
    if (enabled == m_clickEnabled)
        return;
    // Changed before the calls below, since both the alpha and the tracking test read it through
    // isEnabled().
    m_clickEnabled = enabled;
    updateAppearance();
    if (m_trackingArea)
        TrackingArea::remove(this, m_trackingArea);
    if (isTrackingEnable() && isEnabled())
        makeTrackingArea();
}

void CustomButton::setImage(ImagePtr image)
{
    m_cell.setImage(std::move(image));
    update();
}

void CustomButton::setAlternateImage(ImagePtr image)
{
    m_cell.setAlternateImage(std::move(image));
    update();
}

void CustomButton::setImagePosition(ImagePosition position)
{
    m_cell.setImagePosition(position);
    update();
}

void CustomButton::setAlphaValue(qreal alpha)
{
    m_cell.setAlphaValue(alpha);
    update();
}

QSize CustomButton::sizeHint() const
{
    // Computed on demand from the normal title only; the alternate title has no part in the size.
    if (!m_intrinsicContentSizeCached)
        m_intrinsicContentSizeCached = contentSizeForAttributedTitle(m_cell.title());
    return *m_intrinsicContentSizeCached;
}

void CustomButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_cell.draw(painter, rect(), isDown(), isRightToLeft());
}

// While disabled the press is swallowed: the event stays accepted, so it does not pass on to the
// parent widget.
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

// Only the click keys are dropped; others, such as the arrows that move focus between buttons,
// still reach the base class.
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
    // rect() already has the new size here.
    updateTrackingAreas();
}
