#pragma once

#include "Space_Atlas/textkit/MarkupBridge.h"

#include <QWidget>

// One line of text in a design style, cut at the tail with "…" when it does not fit and
// aligned as the style's paragraph says.
class PreviewTextLabel : public QWidget {
public:
    explicit PreviewTextLabel(QWidget* parent = nullptr);

    // Plain text shown with the styler's default style.
    void setText(const QString& text, const MarkupBridge& styler);
    QString text() const { return m_text; }
    const QFont& textFont() const { return m_font; }
    const QColor& textColor() const { return m_color; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    QFont m_font;
    QColor m_color;
    Qt::Alignment m_alignment = Qt::AlignLeft;
};
