/*
 * Shows a status text whose opacity pulses with time. configureWith() picks the text for a state
 * and starts or stops the pulse. m_pulseStart is both the sign that a pulse runs and the origin of
 * its phase; the frame timer merely asks for repaints, and paintEvent() works out the opacity from
 * the clock.
 */
#include "Space_Atlas/controls/FlashingLabel.h"

#include "Space_Atlas/textkit/FigmaColor.h"
#include "Space_Atlas/textkit/FigmaTextStyle.h"
#include "Space_Atlas/textkit/TextStyleApplierGenerator.h"
#include "Space_Atlas/texts/RemoveListViewControllerLocalizable.h"
#include "VLCocoaPackage/AttributedTextDrawing.h"
#include "VLCocoaPackage/FontSmoothing.h"

#include <QPainter>

#include <cmath>

namespace {

constexpr int flashFrameMs = 16;

QString textOfState(int state)
{
    switch (state) {
    case 1:
        return RemoveListViewControllerLocalizable::movingFlashingLabel();
    case 2:
        return RemoveListViewControllerLocalizable::removingFlashingLabel();
    case 3:
        return RemoveListViewControllerLocalizable::copyingFlashingLabel();
    case 4:
        return RemoveListViewControllerLocalizable::freeingUpFlashingLabel();
    default:
        return {};
    }
}

} // namespace

FlashingLabel::FlashingLabel(QWidget* parent)
    : QWidget(parent)
    , m_style(TextStyleApplierGenerator::generate(FigmaColor::text_caption2__78percents_,
          FigmaTextStyle::style24, std::nullopt, TextStyleApplierGenerator::TextAlignment::Center))
{
    m_frameTimer.setInterval(flashFrameMs);
    connect(&m_frameTimer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

FlashingLabel::~FlashingLabel() = default;

void FlashingLabel::setClock(AnimationLayer::Clock clock)
{
    // Set the clock before a pulse starts, since m_pulseStart holds a reading of the clock in use
    // then.
    m_clock = std::move(clock);
}

double FlashingLabel::now() const
{
    return m_clock ? m_clock() : AnimationLayer::currentMediaTime();
}

void FlashingLabel::setStringValue(std::optional<QString> text)
{
    m_stringValue = std::move(text);
    m_attributedText = m_style->convertString(m_stringValue.value_or(QString()));
    update();
}

void FlashingLabel::configureWith(int state)
{
    // Repeating the state returns early, so the pulse isn't thrown back to full opacity. A state
    // stored by setCurrentState() counts as current here as well.
    if (state == m_currentState || state < 0 || state >= stateCount)
        return;
    m_currentState = state;
    stopAnimation();
    if (state == 0) {
        setStringValue(QString());
        hide();
        return;
    }
    setStringValue(textOfState(state));
    show();
    startAnimation();
}

void FlashingLabel::startAnimation()
{
    // Starting again during a pulse begins a new one at full opacity.
    stopAnimation();
    m_pulseStart = now();
    m_frameTimer.start();
    update();
}

void FlashingLabel::stopAnimation()
{
    m_pulseStart.reset();
    m_frameTimer.stop();
    update();
}

double FlashingLabel::textOpacity() const
{
    if (!m_pulseStart)
        return 1.0;
    // Out over one second, back in over the next: a triangle of period two seconds.
    const double phase = std::fmod(std::max(0.0, now() - *m_pulseStart), 2.0 * fadeSeconds) / fadeSeconds;
    // After 0.25 s the opacity is 0.75, after 1 s it is 0, after 1.5 s it is 0.5, and at 2 s the
    // phase wraps and it is 1 again.
    return phase <= 1.0 ? 1.0 - phase : phase - 1.0;
}

void FlashingLabel::paintEvent(QPaintEvent*)
{
    if (m_attributedText.isEmpty())
        return;
    QPainter painter(this);
    painter.setOpacity(textOpacity());
    GraphicsContext::drawWithDisabledFontSmoothing(
        &painter, [&] { AttributedTextDrawing::draw(painter, m_attributedText, rect()); });
}
