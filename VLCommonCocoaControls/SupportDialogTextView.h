#pragma once

#include "foundation/gui/AttributedString.h"

#include <QPlainTextEdit>

#include <optional>

// The message of the support dialog: plain text with a placeholder shown while it is empty.
class SupportDialogTextView : public QPlainTextEdit {
public:
    explicit SupportDialogTextView(QWidget* parent = nullptr);

    bool isEmpty() const { return m_isEmpty; }
    const std::optional<AttributedString>& placeholderAttrString() const { return m_placeholderAttrString; }
    void setPlaceholderAttrString(std::optional<AttributedString> placeholder);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void textDidChange();

    bool m_isEmpty = true;
    std::optional<AttributedString> m_placeholderAttrString;
};
