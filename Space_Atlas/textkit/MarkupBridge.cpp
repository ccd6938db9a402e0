/*
 * Turns tagged markup into an AttributedString by means of a default style and one style per tag.
 * The setters change those styles through updateStyleForTag(); convertString() then parses the
 * markup, lays the default style over the whole text and the tag styles over their ranges. Kern
 * has an extra step: the value asked for and the system font's tracking are kept apart per tag and
 * summed by applyKernForTag(). The interpolation switch, the default tag and the tracking table
 * are shared by all bridges, so access to them is guarded, while a bridge's own styles have no
 * lock.
 */
#include "Space_Atlas/textkit/MarkupBridge.h"

#include "Space_Atlas/textkit/MarkupParser.h"
#include "Space_Atlas/textkit/SystemFonts.h"
#include "VLCocoaPackage/MutableParagraphStyle.h"

#include <atomic>
#include <mutex>

namespace {

// Read when setFont() runs, so switching it leaves fonts already set as they are.
std::atomic<bool> systemFontInterpolation { false };

// The class-level values are rarely written, but guarded so a write never tears a read.
std::mutex& classValuesMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Hands out the stored object itself, so the caller has to hold classValuesMutex() for as long as
// it uses the reference.
QString& defaultTagStorage()
{
    static QString tag = QStringLiteral("");
    return tag;
}

// Tracking by design size, under the same locking rule as defaultTagStorage(). setFont() uses the
// values with their sign reversed.
QHash<double, float>& trackingTableStorage()
{
    static QHash<double, float> table {
        { 6, 0.24f },
        { 7, 0.23f },
        { 8, 0.21f },
        { 9, 0.17f },
        { 10, 0.12f },
        { 11, 0.06f },
        { 12, 0.0f },
        { 13, -0.08f },
        { 14, -0.15f },
        { 15, -0.23f },
        { 16, -0.31f },
        { 17, -0.43f },
        { 18, -0.44f },
        { 19, -0.45f },
        { 20, -0.45f },
        { 21, -0.36f },
        { 22, -0.26f },
        { 23, -0.1f },
        { 24, 0.07f },
        { 25, 0.15f },
        { 26, 0.22f },
        { 27, 0.29f },
        { 28, 0.38f },
        { 29, 0.4f },
        { 30, 0.4f },
        { 31, 0.39f },
        { 32, 0.41f },
        { 33, 0.4f },
        { 34, 0.4f },
        { 35, 0.38f },
        { 36, 0.37f },
        { 37, 0.36f },
        { 38, 0.37f },
        { 39, 0.38f },
        { 40, 0.37f },
        { 41, 0.36f },
        { 42, 0.37f },
        { 43, 0.38f },
        { 44, 0.37f },
        { 45, 0.35f },
        { 46, 0.36f },
        { 47, 0.37f },
        { 48, 0.35f },
        { 49, 0.33f },
        { 50, 0.34f },
        { 51, 0.35f },
        { 52, 0.31f },
        { 53, 0.33f },
        { 54, 0.32f },
        { 56, 0.3f },
        { 58, 0.28f },
        { 60, 0.26f },
        { 62, 0.24f },
        { 64, 0.22f },
        { 66, 0.19f },
        { 68, 0.17f },
        { 70, 0.14f },
        { 72, 0.14f },
        { 76, 0.07f },
    };
    return table;
}

std::optional<float> systemFontTracking(double designSize)
{
    std::lock_guard lock(classValuesMutex());
    const QHash<double, float>& table = trackingTableStorage();
    // The size has to match a key exactly; nothing is interpolated between entries. With the
    // built-in table 13 gives -0.08, while 13.5 and 55 give nullopt.
    const auto it = table.constFind(designSize);
    if (it == table.constEnd())
        return std::nullopt;
    return *it;
}

// The style's attributes ready to lay over text: a baseline offset in points becomes Qt's
// percentage of the font height, taken from the style's font or else the default style's.
QTextCharFormat resolvedAttributes(const MarkupStyle& style, const MarkupStyle& defaultStyle)
{
    QTextCharFormat attributes = style.attributes;
    // Done on a copy at conversion time, not in setBaselineOffset(), so the stored offset stays in
    // points and font and offset may be set in either order.
    if (attributes.hasProperty(TextAttributes::BaselineOffsetPointsProperty)) {
        const QTextCharFormat& fontSource
            = attributes.hasProperty(QTextFormat::FontPointSize) ? attributes : defaultStyle.attributes;
        TextAttributes::setQtBaselineOffset(attributes,
            attributes.doubleProperty(TextAttributes::BaselineOffsetPointsProperty), fontSource.font());
    }
    return attributes;
}

} // namespace

// The styles are copied by value, with the kerns already applied to them, so a later change to one
// bridge does not show in the other.
std::shared_ptr<MarkupBridge> MarkupBridge::copyBridge() const
{
    auto copy = std::make_shared<MarkupBridge>();
    copy->m_defaultStyle = m_defaultStyle;
    copy->m_styles = m_styles;
    return copy;
}

void MarkupBridge::updateStyleForTag(const QString& tag, const StyleTransformation& transformation)
{
    if (tag.isEmpty())
        transformation(m_defaultStyle);
    // The first setter for a tag creates its style. It starts without attributes or paragraph, so
    // whatever is not set later is left to the default style.
    auto it = m_styles.find(tag);
    if (it == m_styles.end())
        it = m_styles.insert(tag, MarkupStyle { tag, {}, {} });
    transformation(*it);
}

void MarkupBridge::setFont(const QFont& font, const QString& tag)
{
    updateStyleForTag(tag, [&](MarkupStyle& style) { TextFormats::setFont(style.attributes, font); });
    if (!useSystemFontInterpolation() || !SystemFonts::isSystemFont(font))
        return;
    if (const std::optional<float> tracking = systemFontTracking(SystemFonts::designSize(font))) {
        // The tracking goes in with the opposite sign: size 13 has -0.08, so 0.08 is added to the
        // tag's kern, and a kern of -0.2 becomes -0.12. A size without an entry leaves the kern
        // alone.
        m_interpolations.insert(tag, -*tracking);
        applyKernForTag(tag);
    }
}

void MarkupBridge::setBaselineOffset(float offset, const QString& tag)
{
    updateStyleForTag(tag, [&](MarkupStyle& style) {
        style.attributes.setProperty(TextAttributes::BaselineOffsetPointsProperty, offset);
    });
}

void MarkupBridge::setStrikethroughForTag(const QString& tag)
{
    updateStyleForTag(tag, [](MarkupStyle& style) { style.attributes.setFontStrikeOut(true); });
}

void MarkupBridge::setForegroundColor(const QColor& color, const QString& tag)
{
    updateStyleForTag(tag, [&](MarkupStyle& style) { style.attributes.setForeground(color); });
}

void MarkupBridge::setBackgroundColor(const QColor& color, const QString& tag)
{
    updateStyleForTag(tag, [&](MarkupStyle& style) { style.attributes.setBackground(color); });
}

void MarkupBridge::setDefaultParagraphStyleWithAlignment(TextAlignment alignment, const QString& tag)
{
    // Replaces the tag's whole paragraph format, not just its alignment.
    MutableParagraphStyle paragraph = MutableParagraphStyle::defaultParagraphStyle();
    paragraph.setAlignment(alignment);
    setParagraphStyle(paragraph.blockFormat(), tag);
}

void MarkupBridge::setParagraphStyle(const QTextBlockFormat& paragraphStyle, const QString& tag)
{
    updateStyleForTag(tag, [&](MarkupStyle& style) { style.paragraph = paragraphStyle; });
}

void MarkupBridge::setLink(const QUrl& url, const QString& tag)
{
    updateStyleForTag(tag, [&](MarkupStyle& style) {
        style.attributes.setAnchor(true);
        style.attributes.setAnchorHref(url.toString());
    });
}

void MarkupBridge::setCursor(Qt::CursorShape cursor, const QString& tag)
{
    updateStyleForTag(tag,
        [&](MarkupStyle& style) { style.attributes.setProperty(TextFormats::CursorProperty, int(cursor)); });
}

void MarkupBridge::setShadow(const Shadow& shadow, const QString& tag)
{
    updateStyleForTag(tag, [&](MarkupStyle& style) {
        style.attributes.setProperty(TextAttributes::ShadowProperty, QVariant::fromValue(shadow));
    });
}

void MarkupBridge::setUnderlineStyle(int underline, const QString& tag)
{
    updateStyleForTag(
        tag, [&](MarkupStyle& style) { TextAttributes::setUnderlineStyleMask(style.attributes, underline); });
}

void MarkupBridge::setKern(float kern, const QString& tag)
{
    m_kernValues.insert(tag, kern);
    applyKernForTag(tag);
}

void MarkupBridge::applyKernForTag(const QString& tag)
{
    // Summed afresh from the two stored parts, a missing one counting as 0. Repeated calls
    // therefore do not pile up, and setFont() and setKern() may come in either order.
    const float kern = m_kernValues.value(tag, 0.0f) + m_interpolations.value(tag, 0.0f);
    updateStyleForTag(tag, [&](MarkupStyle& style) { TextAttributes::setKern(style.attributes, kern); });
}

AttributedString MarkupBridge::convertString(const QString& markup) const
{
    const MarkupParser::Result parsed = MarkupParser::parse(markup);
    AttributedString result(parsed.text);
    // The default goes on first so that the tag styles added after it can override it.
    result.addAttributes(resolvedAttributes(m_defaultStyle, m_defaultStyle), 0, result.length());
    // A tag's paragraph is merged over this one only when its range starts at 0 and is not empty;
    // a tag that starts at 5 changes characters but not the paragraph.
    QTextBlockFormat paragraph = m_defaultStyle.paragraph.value_or(QTextBlockFormat());
    for (const MarkupParser::TaggedRange& range : parsed.ranges) {
        const auto style = m_styles.constFind(range.tag);
        if (style == m_styles.constEnd())
            continue;
        result.addAttributes(resolvedAttributes(*style, m_defaultStyle), range.start, range.length);
        // The paragraph follows its first character, as one paragraph style governs one paragraph.
        if (style->paragraph && range.start == 0 && range.length > 0)
            paragraph.merge(*style->paragraph);
    }
    result.setParagraphFormat(paragraph);
    return result;
}

void MarkupBridge::applyFigmaStyle(FigmaTextStyle style, FigmaColor color, const QString& tag)
{
    applyFigmaStyleOptionalColor(style, color, tag);
}

void MarkupBridge::applyFigmaStyleOptionalColor(
    FigmaTextStyle style, std::optional<FigmaColor> color, const QString& tag)
{
    // The kern used is the record's own, without kernCorrection(): -0.26 for style7.
    const TextStyleData record = style.data();
    setFont(record.font(), tag);
    if (record.kern)
        setKern(*record.kern, tag);
    if (color)
        setForegroundColor(color->color(), tag);
}

void MarkupBridge::objcApplyWithFigmaStyle(int styleRawValue, int colorRawValue, const QString& tag)
{
    const std::optional<FigmaTextStyle> style = FigmaTextStyle::fromRawValue(styleRawValue);
    const std::optional<FigmaColor> color = FigmaColor::fromRawValue(colorRawValue);
    // The two raw values count separately: with style 34, which does not exist, and a valid
    // colour, only the colour is applied. With neither valid, nothing changes.
    if (style)
        applyFigmaStyleOptionalColor(*style, color, tag);
    else if (color)
        setForegroundColor(color->color(), tag);
}

QString MarkupBridge::prepareString(const QString& text)
{
    QString prepared = text;
    // The ampersand has to go first. For "a<b" this order gives "a&lt;b"; the other way round the
    // new ampersand would be escaped again, giving "a&amp;lt;b".
    prepared.replace(u'&', QLatin1String("&amp;"));
    prepared.replace(u'<', QLatin1String("&lt;"));
    return prepared;
}

bool MarkupBridge::useSystemFontInterpolation()
{
    return systemFontInterpolation.load();
}

void MarkupBridge::setUseSystemFontInterpolation(bool on)
{
    systemFontInterpolation.store(on);
}

QString MarkupBridge::defaultTagString()
{
    std::lock_guard lock(classValuesMutex());
    return defaultTagStorage();
}

void MarkupBridge::setDefaultTag(const QString& tag)
{
    std::lock_guard lock(classValuesMutex());
    defaultTagStorage() = tag;
}

QHash<double, float> MarkupBridge::systemFontTrackingTable()
{
    std::lock_guard lock(classValuesMutex());
    return trackingTableStorage();
}

// Replaces the table for every bridge. Kerns already worked out from the old one stay until
// setFont() is called again.
void MarkupBridge::setSystemFontTrackingTable(QHash<double, float> table)
{
    std::lock_guard lock(classValuesMutex());
    trackingTableStorage() = std::move(table);
}
