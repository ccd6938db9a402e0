#pragma once

#include "Space_Atlas/textkit/FigmaColor.h"
#include "Space_Atlas/textkit/FigmaTextStyle.h"
#include "Space_Atlas/textkit/MarkupStyle.h"
#include "Space_Atlas/textkit/TextFormats.h"
#include "VLCocoaPackage/Shadow.h"
#include "VLCocoaPackage/TextAttributes.h"
#include "foundation/gui/AttributedStringGenerator.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

// Turns tagged text ("Press <w>Start</w>") into styled text: a default style covers the
// whole text and each tag's style covers its range, winning where both set an attribute.
// It also compensates the system UI font's own size-dependent tracking in the kern, so a
// design's kern looks the same at every size. The empty tag addresses the default style.
class MarkupBridge : public AttributedStringGenerator {
public:
    using StyleTransformation = std::function<void(MarkupStyle&)>;
    using TextAlignment = TextAttributes::TextAlignment;

    MarkupBridge() = default;

    const MarkupStyle& defaultStyle() const { return m_defaultStyle; }
    void setDefaultStyle(MarkupStyle style) { m_defaultStyle = std::move(style); }
    const QHash<QString, MarkupStyle>& styles() const { return m_styles; }
    void setStyles(QHash<QString, MarkupStyle> styles) { m_styles = std::move(styles); }
    const QHash<QString, float>& kernValues() const { return m_kernValues; }
    void setKernValues(QHash<QString, float> values) { m_kernValues = std::move(values); }
    const QHash<QString, float>& interpolations() const { return m_interpolations; }
    void setInterpolations(QHash<QString, float> values) { m_interpolations = std::move(values); }

    // Same styles; the kern bookkeeping starts empty.
    std::shared_ptr<MarkupBridge> copyBridge() const;

    void updateStyleForTag(const QString& tag, const StyleTransformation& transformation);
    // Also stores the tracking compensation when interpolation is on and `font` is the
    // system UI font of a listed size.
    void setFont(const QFont& font, const QString& tag);
    // Points; positive moves the text up.
    void setBaselineOffset(float offset, const QString& tag);
    void setStrikethroughForTag(const QString& tag);
    void setForegroundColor(const QColor& color, const QString& tag);
    void setBackgroundColor(const QColor& color, const QString& tag);
    void setDefaultParagraphStyleWithAlignment(TextAlignment alignment, const QString& tag);
    void setParagraphStyle(const QTextBlockFormat& paragraphStyle, const QString& tag);
    void setLink(const QUrl& url, const QString& tag);
    void setCursor(Qt::CursorShape cursor, const QString& tag);
    void setShadow(const Shadow& shadow, const QString& tag);
    // A TextAttributes::UnderlineStyle mask.
    void setUnderlineStyle(int style, const QString& tag);
    void setKern(float kern, const QString& tag);
    // kern = the tag's stored kern (or 0) + its tracking compensation (or 0).
    void applyKernForTag(const QString& tag);

    AttributedString convertString(const QString& markup) const;

    // The design style's font and own kern (without its kern correction), then the colour.
    void applyFigmaStyle(FigmaTextStyle style, FigmaColor color, const QString& tag);
    void applyFigmaStyleOptionalColor(
        FigmaTextStyle style, std::optional<FigmaColor> color, const QString& tag);
    // For callers holding raw values; a value that names no style or colour leaves that part out.
    void objcApplyWithFigmaStyle(int styleRawValue, int colorRawValue, const QString& tag);

    // "&" to "&amp;", then "<" to "&lt;": the text then converts to itself.
    static QString prepareString(const QString& text);

    static bool useSystemFontInterpolation();
    static void setUseSystemFontInterpolation(bool on);
    static QString defaultTagString();
    static void setDefaultTag(const QString& tag);
    // Tracking (points) that the system UI font applies by itself, by exact design size.
    static QHash<double, float> systemFontTrackingTable();
    static void setSystemFontTrackingTable(QHash<double, float> table);

    AttributedString attributedString(const QString& text) const override { return convertString(text); }
    QString escapedText(const QString& text) const override { return prepareString(text); }

private:
    MarkupStyle m_defaultStyle;
    QHash<QString, MarkupStyle> m_styles;
    QHash<QString, float> m_kernValues;
    QHash<QString, float> m_interpolations;
};
