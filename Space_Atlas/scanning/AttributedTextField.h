#pragma once

#include "foundation/gui/AttributedString.h"

#include <QWidget>

// A one-line label that shows styled text: aligned and truncated as the text's paragraph
// format says, vertically centred, transparent to the pointer so the list under it gets
// the clicks.
class AttributedTextField : public QWidget {
public:
    explicit AttributedTextField(QWidget* parent = nullptr);

    const AttributedString& attributedStringValue() const { return m_value; }
    void setAttributedStringValue(const AttributedString& value);
    QString stringValue() const { return m_value.string(); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AttributedString m_value;
};
