/*
 * Builds a small widget with a close button above a text label and paints its rounded background
 * itself. New text is trimmed first, then its length picks one of two fixed label widths, and the
 * widget is resized to fit. Closing acts on the enclosing window, not just on this widget.
 */
#include "Space_Atlas/operations/RemoveErrorController.h"

#include "Space_Atlas/textkit/FigmaColor.h"
#include "VLCommonCocoaControls/PopupWindowBackgroundStyle.h"
#include "VLCommonCocoaControls/VCGDrawer.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int popoverTextColor = 102; // text_main__100percents_
constexpr qreal popoverCornerRadius = 12.0;
constexpr QColor popoverBacking(0x1f, 0x23, 0x2e, 0xf5);
} // namespace

RemoveErrorController::RemoveErrorController(QWidget* parent)
    : QWidget(parent)
    , m_descriptionTextField(new QLabel(this))
    , m_closeButton(new QPushButton(QStringLiteral("×"), this))
{
    setObjectName(QStringLiteral("RemoveErrorController"));
    m_descriptionTextField->setObjectName(QStringLiteral("descriptionTextField"));
    m_descriptionTextField->setWordWrap(true);
    m_descriptionTextField->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // Plain text, so that characters such as "<" in a message are shown as they are and not read
    // as markup.
    m_descriptionTextField->setTextFormat(Qt::PlainText);
    m_descriptionTextField->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_descriptionTextField->setFixedWidth(narrowWidth);
    // When the lookup gives no colour, the label keeps the one from its default palette.
    if (const auto color = FigmaColor::colorForFigmaColor(popoverTextColor)) {
        QPalette palette = m_descriptionTextField->palette();
        palette.setColor(QPalette::WindowText, *color);
        m_descriptionTextField->setPalette(palette);
    }
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    m_closeButton->setFlat(true);
    m_closeButton->setFixedSize(20, 20);
    if (const auto color = FigmaColor::colorForFigmaColor(popoverTextColor)) {
        QPalette palette = m_closeButton->palette();
        palette.setColor(QPalette::ButtonText, *color);
        m_closeButton->setPalette(palette);
    }
    connect(m_closeButton, &QPushButton::clicked, this, [this] { close(); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 8, 16, 16);
    layout->setSpacing(2);
    layout->addWidget(m_closeButton, 0, Qt::AlignRight);
    layout->addWidget(m_descriptionTextField, 0, Qt::AlignHCenter);
}

QString RemoveErrorController::trimmedText(QString text)
{
    // Only line feeds at the very end go: "a\nb\n\n" becomes "a\nb". Spaces stay, and a text of
    // line feeds alone becomes empty.
    while (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

int RemoveErrorController::descriptionWidthForText(const QString& trimmedText)
{
    // 119 characters give a width of 250, 120 give 440.
    return trimmedText.size() >= wideTextLength ? wideWidth : narrowWidth;
}

void RemoveErrorController::setDescriptionText(const QString& text)
{
    // The trimmed text is also the one measured, so 119 characters followed by a line feed still
    // get the narrow label.
    const QString shown = trimmedText(text);
    if (m_descriptionTextField) {
        m_descriptionTextField->setText(shown);
        m_descriptionTextField->setFixedWidth(descriptionWidthForText(shown));
    }
    // The label's width and line count may have changed, so the widget takes its new preferred
    // size.
    adjustSize();
}

void RemoveErrorController::close()
{
    // Inside a popover, window() is the popover. When this widget is itself the window it closes
    // directly; the qualified call matters there, as a bare close() would call this method again
    // without end.
    if (QWidget* popover = window(); popover && popover != this)
        popover->close();
    else
        QWidget::close();
}

void RemoveErrorController::paintEvent(QPaintEvent*)
{
    // The popup fill behind the text, in the popover's rounded shape.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), popoverCornerRadius, popoverCornerRadius);
    // The clip must be set before both fills, or they would paint square corners.
    painter.setClipPath(shape);
    // The fill image is a light sheen meant over a dark backing; the desktop gives no blur.
    painter.fillRect(rect(), popoverBacking);
    VCGDrawer::drawPopupFill(
        &painter, PopupWindowBackgroundStyle(PopupWindowBackgroundStyle::style_1), rect());
}
