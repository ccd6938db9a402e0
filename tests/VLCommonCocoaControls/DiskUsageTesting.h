#pragma once

#include "foundation/gui/AttributedStringGenerator.h"

#include <QCoreApplication>
#include <QImage>
#include <QTextCharFormat>
#include <QWidget>

// Helpers shared by the tests of the common controls (the disk-usage dashboard's first).
namespace DiskUsageTesting {

// Text in one colour, taken as written.
class ColoredTextStyle : public AttributedStringGenerator {
public:
    explicit ColoredTextStyle(QColor color = Qt::black)
        : m_color(color)
    {
    }
    AttributedString attributedString(const QString& text) const override
    {
        QTextCharFormat format;
        format.setForeground(m_color);
        return AttributedString(text, format);
    }
    QString escapedText(const QString& text) const override { return text; }

private:
    QColor m_color;
};

inline QImage grabWidget(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// A clock the test moves by hand, in seconds.
struct TestClock {
    double now = 100.0;
    auto function()
    {
        return [this] { return now; };
    }
};

} // namespace DiskUsageTesting
