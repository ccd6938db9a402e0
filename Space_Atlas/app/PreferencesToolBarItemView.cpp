/*
 * Draws one tab and turns mouse and window events into its four state flags. Each handler copies
 * the current state, changes its own flag and passes the copy to setState, which schedules a
 * repaint if something differs. Painting then asks the configurator for the colours of that state.
 * Measuring and painting lay out the title in the same way, so the two must be changed together.
 */
#include "Space_Atlas/app/PreferencesToolBarItemView.h"

#include "Space_Atlas/app/PreferencesToolBarItemConfigurator.h"
#include "Space_Atlas/textkit/MarkupBridge.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>

#include <cmath>

PreferencesToolBarItemView::PreferencesToolBarItemView(ImagePtr templateIcon, QString title,
    std::shared_ptr<const PreferencesToolBarItemConfigurator> configurator, QWidget* parent)
    : QWidget(parent)
    , m_templateIcon(std::move(templateIcon))
    , m_title(std::move(title))
    , m_configurator(std::move(configurator))
{
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::ArrowCursor);
}

void PreferencesToolBarItemView::setState(const PreferencesToolBarItemState& state)
{
    if (state == m_state)
        return;
    m_state = state;
    update();
}

void PreferencesToolBarItemView::setSelected(bool selected)
{
    PreferencesToolBarItemState state = m_state;
    state.isSelected = selected;
    setState(state);
}

QSize PreferencesToolBarItemView::sizeHint() const
{
    const QMargins insets = m_configurator->itemInsets();
    const QSize icon = m_configurator->iconFrameSize();
    // Only the size is used, so the colour is arbitrary. The document's default margin is removed
    // here and in paintEvent, or the measured and drawn titles would differ. With a 32 by 32 icon,
    // offset 3, insets 11, 7, 11, 6 and a title of 40.2 by 17.5, the hint is 41 + 22 = 63 wide and
    // 32 + 3 + 18 + 13 = 66 high.
    const auto title = m_configurator->titleGenerator(Qt::white)->convertString(m_title).toDocument();
    title->setDocumentMargin(0);
    const QSizeF titleSize = title->size();
    const int width = std::max(icon.width(), int(std::ceil(titleSize.width())));
    const int height = icon.height() + m_configurator->iconTitleOffset() + int(std::ceil(titleSize.height()));
    return { width + insets.left() + insets.right(), height + insets.top() + insets.bottom() };
}

void PreferencesToolBarItemView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath background;
    const qreal radius = m_configurator->cornerRadius();
    background.addRoundedRect(QRectF(rect()), radius, radius);
    painter.fillPath(background, m_configurator->backgroundColor(m_state));

    const QRect content = rect().marginsRemoved(m_configurator->itemInsets());
    const QSize iconSize = m_configurator->iconFrameSize();
    // QRect::center() rounds down to a pixel, hence the + 1 for even widths: content from x = 11
    // and 32 wide has its centre at 26, and a 32-wide icon starts at 26 - 16 + 1 = 11.
    const QRect iconRect(
        content.center().x() - iconSize.width() / 2 + 1, content.top(), iconSize.width(), iconSize.height());
    if (m_templateIcon)
        m_templateIcon->tintedTemplateImage(m_configurator->iconColor(m_state))->draw(painter, iconRect);

    const auto title = m_configurator->titleGenerator(m_configurator->titleColor(m_state))
                           ->convertString(m_title)
                           .toDocument();
    title->setDocumentMargin(0);
    const QSizeF titleSize = title->size();
    // Moves the origin for all later drawing, so the icon has to be painted before. bottom() is
    // the icon's last row, and + 1 steps to the first row beneath it; the title keeps this place
    // even when there is no icon.
    painter.translate(content.center().x() - titleSize.width() / 2 + 0.5,
        iconRect.bottom() + 1 + m_configurator->iconTitleOffset());
    title->drawContents(&painter);
}

void PreferencesToolBarItemView::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    PreferencesToolBarItemState state = m_state;
    state.isHovered = true;
    setState(state);
}

void PreferencesToolBarItemView::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    PreferencesToolBarItemState state = m_state;
    state.isHovered = false;
    setState(state);
}

void PreferencesToolBarItemView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    PreferencesToolBarItemState state = m_state;
    state.isPressed = true;
    setState(state);
}

void PreferencesToolBarItemView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_state.isPressed)
        return QWidget::mouseReleaseEvent(event);
    // Qt sends the release here even when the pointer has left the tab, so the pressed look is
    // cleared first and a click is reported only for a release inside.
    PreferencesToolBarItemState state = m_state;
    state.isPressed = false;
    setState(state);
    if (rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

void PreferencesToolBarItemView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange)
        updateKeyWindowState();
}

void PreferencesToolBarItemView::showEvent(QShowEvent* event)
{
    // A tab made while its window is already active gets no activation change, so the flag is also
    // read on showing.
    QWidget::showEvent(event);
    updateKeyWindowState();
}

void PreferencesToolBarItemView::updateKeyWindowState()
{
    PreferencesToolBarItemState state = m_state;
    state.isInKeyWindow = isActiveWindow();
    setState(state);
}
