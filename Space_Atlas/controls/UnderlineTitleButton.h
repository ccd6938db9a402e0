#pragma once

#include "foundation/gui/AttributedString.h"

#include <QAbstractButton>
#include <QColor>

// A borderless button that draws its styled title underlined in its class colour and
// shows the pointing-hand cursor.
class UnderlineTitleButton : public QAbstractButton {
public:
    explicit UnderlineTitleButton(const QColor& classColor, QWidget* parent = nullptr);

    const QColor& classColor() const { return m_classColor; }
    const AttributedString& attributedTitle() const { return m_attributedTitle; }
    void setAttributedTitle(const AttributedString& title);

    // The plain title, then the class colour.
    void setTitle(const QString& title);
    // Adds the colour and a single underline over the whole title; its other attributes stay.
    void setSelfColor(const QColor& color);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_classColor;
    AttributedString m_attributedTitle;
};
