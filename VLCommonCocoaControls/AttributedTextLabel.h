#pragma once

#include "foundation/gui/AttributedString.h"

#include <QWidget>

// A read-only label of styled text, drawn from its top-left corner and wrapped at word
// boundaries to the label's width. Text without a colour of its own takes the palette's
// window-text colour.
class AttributedTextLabel : public QWidget {
public:
    explicit AttributedTextLabel(QWidget* parent = nullptr);

    const AttributedString& attributedStringValue() const { return m_value; }
    void setAttributedStringValue(const AttributedString& value);
    QString stringValue() const { return m_value.string(); }

    // The height the text takes at `width`.
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override { return true; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AttributedString m_value;
};
