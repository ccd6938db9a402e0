#pragma once

#include "Space_Atlas/textkit/MarkupBridge.h"

#include <QWidget>

// One line of text in a design style, aligned as the style's paragraph says. Text that does not
// fit shows its compact form when it has one, else is cut at the tail with "…".
class PreviewTextLabel : public QWidget {
public:
    explicit PreviewTextLabel(QWidget* parent = nullptr);

    // Plain text shown with the styler's default style.
    void setText(const QString& text, const MarkupBridge& styler, const QString& compactText = {});
    // What the label draws at its width now.
    QString shownText() const;
    QString text() const { return m_text; }
    const QFont& textFont() const { return m_font; }
    const QColor& textColor() const { return m_color; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    QString m_compactText;
    QFont m_font;
    QColor m_color;
    Qt::Alignment m_alignment = Qt::AlignLeft;
};
