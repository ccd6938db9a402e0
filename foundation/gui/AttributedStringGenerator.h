#pragma once

#include "foundation/gui/AttributedString.h"

#include <QString>

// Makes styled text from a text; implemented by the tag styler of the texts and
// consumed by the styled buttons.
class AttributedStringGenerator {
public:
    virtual ~AttributedStringGenerator() = default;
    virtual AttributedString attributedString(const QString& text) const = 0;
    // The text made ready for attributedString(): it is then taken literally.
    virtual QString escapedText(const QString& text) const = 0;
};

// The text with no attributes at all.
class EmptyAttributedStringGenerator : public AttributedStringGenerator {
public:
    AttributedString attributedString(const QString& text) const override { return AttributedString(text); }
    QString escapedText(const QString& text) const override { return text; }
};
