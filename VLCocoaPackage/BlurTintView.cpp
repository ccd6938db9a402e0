#include "VLCocoaPackage/BlurTintView.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

BlurTintView::BlurTintView(QWidget* parent)
    : QWidget(parent)
{
    setAutoFillBackground(false);
}

QColor BlurTintView::effectiveTintColor() const
{
    if (m_tintColor)
        return *m_tintColor;
    // The application's window colour, not one a covered view may have set for itself.
    QColor color = QGuiApplication::palette().color(QPalette::Window);
    color.setAlphaF(0.6f);
    return color;
}

void BlurTintView::setTintColor(std::optional<QColor> color)
{
    m_tintColor = std::move(color);
    update();
}

void BlurTintView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), effectiveTintColor());
}
