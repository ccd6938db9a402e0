#pragma once

#include "VLCocoaPackage/MutableParagraphStyle.h"
#include "VLCocoaPackage/Shadow.h"
#include "foundation/gui/AttributedStringGenerator.h"

#include <QColor>
#include <QFont>

#include <memory>
#include <optional>

// A title generator whose attributes a button style writes before each title is made.
// The paragraph style is shared with the style that set it, not copied.
class CustomButtonAttributedStringGenerator : public AttributedStringGenerator {
public:
    virtual std::optional<QFont> font() const = 0;
    virtual void setFont(std::optional<QFont> font) = 0;
    virtual std::optional<QColor> foregroundColor() const = 0;
    virtual void setForegroundColor(std::optional<QColor> color) = 0;
    // Points; positive moves the text up.
    virtual std::optional<float> baselineOffset() const = 0;
    virtual void setBaselineOffset(std::optional<float> offset) = 0;
    // A TextAttributes::UnderlineStyle mask.
    virtual std::optional<int> underlineStyle() const = 0;
    virtual void setUnderlineStyle(std::optional<int> style) = 0;
    virtual std::shared_ptr<MutableParagraphStyle> paragraphStyle() const = 0;
    virtual void setParagraphStyle(std::shared_ptr<MutableParagraphStyle> style) = 0;
    // Points of extra space between characters.
    virtual std::optional<float> kern() const = 0;
    virtual void setKern(std::optional<float> kern) = 0;
    virtual std::optional<Shadow> shadow() const = 0;
    virtual void setShadow(std::optional<Shadow> shadow) = 0;
};

using CustomButtonAttributedStringGeneratorPtr = std::shared_ptr<CustomButtonAttributedStringGenerator>;
