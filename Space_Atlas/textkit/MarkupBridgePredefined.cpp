/*
 * Keeps six ready-made bridges, each in its own function-local Entry that holds a recipe and the
 * bridge made from it. A public getter goes through its entry accessor to Entry::get, which on the
 * first read runs the recipe and hands the result to build; a public setter swaps the stored
 * pointer. Callers get the shared pointer itself, not a copy, so a change made through it shows
 * for everyone who holds that bridge. Each entry's mutex guards its pointer, not what callers
 * later do with the bridge.
 */
#include "Space_Atlas/textkit/MarkupBridgePredefined.h"

#include "Space_Atlas/textkit/ColorExtra.h"
#include "Space_Atlas/textkit/FontsFactory.h"
#include "Space_Atlas/textkit/InvalidColorValue.h"
#include "Space_Atlas/textkit/QZFont.h"
#include "Space_Atlas/textkit/SystemFonts.h"
#include "VLCocoaPackage/MutableParagraphStyle.h"

#include <functional>
#include <mutex>
#include <optional>

namespace {

using Bridge = std::shared_ptr<MarkupBridge>;
using TextAlignment = TextAttributes::TextAlignment;
using LineBreakMode = TextAttributes::LineBreakMode;

// The values that build turns into a bridge. An empty optional means the attribute is not set at
// all. Recipes are filled by position, so reordering these fields changes what the entries below
// mean.
struct Recipe {
    TextAlignment alignment;
    LineBreakMode lineBreakMode;
    std::optional<QColor> color;
    QFont font;
    std::optional<QColor> boldColor;
    std::optional<QFont> boldFont;
};

// A colour text that is not a colour is left out rather than stopping the whole style.
std::optional<QColor> hexColor(const char* text)
{
    // Only InvalidColorValue becomes an absent colour. Another exception would leave Entry::get
    // before its pointer is assigned, so the next read would build again.
    try {
        return ColorExtra::colorWithHexString(QString::fromLatin1(text));
    } catch (const InvalidColorValue&) {
        return std::nullopt;
    }
}

Bridge build(const Recipe& recipe)
{
    auto bridge = std::make_shared<MarkupBridge>();
    const QString defaultTag = MarkupBridge::defaultTagString();
    const QString bold = QStringLiteral("b");
    MutableParagraphStyle paragraph = MarkupBridgePredefined::defaultParagraph();
    // Alignment and line breaking are set before blockFormat() is called, so that the format given
    // to the bridge carries both.
    paragraph.setAlignment(recipe.alignment);
    paragraph.setLineBreakMode(recipe.lineBreakMode);
    bridge->setParagraphStyle(paragraph.blockFormat(), defaultTag);
    if (recipe.color)
        bridge->setForegroundColor(*recipe.color, defaultTag);
    bridge->setFont(recipe.font, defaultTag);
    // The "b" style holds only what differs, since the default style still covers the range. With
    // a bold font and no bold colour, as in the welcome recipes, text inside the tag keeps the
    // default colour.
    if (recipe.boldColor)
        bridge->setForegroundColor(*recipe.boldColor, bold);
    if (recipe.boldFont)
        bridge->setFont(*recipe.boldFont, bold);
    return bridge;
}

// One catalogue entry: built under the lock on first read, replaceable by its setter.
class Entry {
public:
    explicit Entry(std::function<Recipe()> recipe)
        : m_recipe(std::move(recipe))
    {
    }

    Bridge get()
    {
        // Building happens with the lock held, so threads that race on the first read get the same
        // bridge. A recipe must not read its own entry, because std::mutex cannot be locked twice
        // by one thread.
        std::lock_guard lock(m_mutex);
        if (!m_bridge)
            m_bridge = build(m_recipe());
        return m_bridge;
    }

    // Setting a bridge before the first read means the recipe is not run for that read. Setting
    // null makes the next get build from the recipe again. Holders of the replaced bridge keep it
    // alive.
    void set(Bridge bridge)
    {
        std::lock_guard lock(m_mutex);
        m_bridge = std::move(bridge);
    }

private:
    std::function<Recipe()> m_recipe;
    std::mutex m_mutex;
    Bridge m_bridge;
};

Entry& bottomBarStatusLabelEntry()
{
    // The static is created on the first call and the lambda runs later, on the first get, so no
    // font or colour is made at program start.
    static Entry entry([] {
        return Recipe { TextAlignment::Right, LineBreakMode::ByTruncatingTail, ColorExtra::commonTextColor(),
            QZFont::helveticaNeueLightOfSize(18), hexColor("#2A598B"),
            QZFont::helveticaNeueMediumOfSize(18) };
    });
    return entry;
}

// Both fonts get the same size, so the "b" tag changes the weight of the text and not its size.
Recipe welcomeRecipe(LineBreakMode lineBreakMode, std::optional<QColor> color, double size)
{
    return Recipe { TextAlignment::Center, lineBreakMode, color, FontsFactory::regularFontWithSize(size),
        std::nullopt, FontsFactory::semiBoldFontWithSize(size) };
}

Entry& grandAccessEntry()
{
    static Entry entry(
        [] { return welcomeRecipe(LineBreakMode::ByTruncatingTail, ColorExtra::welcomeTextColor(), 18); });
    return entry;
}

Entry& rateDialogRemindMeLaterEntry()
{
    // With neither a bold colour nor a bold font, build sets nothing for the "b" tag.
    static Entry entry([] {
        return Recipe { TextAlignment::Center, LineBreakMode::ByTruncatingTail, hexColor("4d5ab8"),
            SystemFonts::font(16), std::nullopt, std::nullopt };
    });
    return entry;
}

Entry& welcomeScreenLabelUnderTitleEntry()
{
    // The recipe has the same values as grandAccessEntry, but the entry is separate: replacing one
    // bridge leaves the other as it was.
    static Entry entry(
        [] { return welcomeRecipe(LineBreakMode::ByTruncatingTail, ColorExtra::welcomeTextColor(), 18); });
    return entry;
}

Entry& welcomeScreenClickConfirmEntry()
{
    // No colour: the text takes the colour of the view that draws it.
    static Entry entry([] { return welcomeRecipe(LineBreakMode::ByWordWrapping, std::nullopt, 14); });
    return entry;
}

Entry& supportedDocumentTypesNameEntry()
{
    static Entry entry([] {
        return Recipe { TextAlignment::Left, LineBreakMode::ByTruncatingTail,
            ColorExtra::fileSizeDescriptionLabelsColor(),
            FontsFactory::fontWithName(FontsFactory::FontName::systemMedium, 13), std::nullopt,
            FontsFactory::fontWithName(FontsFactory::FontName::boldSystem, 13) };
    });
    return entry;
}

} // namespace

MutableParagraphStyle MarkupBridgePredefined::defaultParagraph()
{
    MutableParagraphStyle paragraph = MutableParagraphStyle::defaultParagraphStyle();
    paragraph.setAllowsDefaultTighteningForTruncation(false);
    return paragraph;
}

Bridge MarkupBridgePredefined::bottomBarStatusLabel()
{
    return bottomBarStatusLabelEntry().get();
}
void MarkupBridgePredefined::setBottomBarStatusLabel(Bridge bridge)
{
    bottomBarStatusLabelEntry().set(std::move(bridge));
}
Bridge MarkupBridgePredefined::grandAccessMarkupBridge()
{
    return grandAccessEntry().get();
}
void MarkupBridgePredefined::setGrandAccessMarkupBridge(Bridge bridge)
{
    grandAccessEntry().set(std::move(bridge));
}
Bridge MarkupBridgePredefined::rateDialogRemindMeLaterBridge()
{
    return rateDialogRemindMeLaterEntry().get();
}
void MarkupBridgePredefined::setRateDialogRemindMeLaterBridge(Bridge bridge)
{
    rateDialogRemindMeLaterEntry().set(std::move(bridge));
}
Bridge MarkupBridgePredefined::welcomeScreenLabelUnderTitleStyle()
{
    return welcomeScreenLabelUnderTitleEntry().get();
}
void MarkupBridgePredefined::setWelcomeScreenLabelUnderTitleStyle(Bridge bridge)
{
    welcomeScreenLabelUnderTitleEntry().set(std::move(bridge));
}
Bridge MarkupBridgePredefined::welcomeScreenClickConfirmStyle()
{
    return welcomeScreenClickConfirmEntry().get();
}
void MarkupBridgePredefined::setWelcomeScreenClickConfirmStyle(Bridge bridge)
{
    welcomeScreenClickConfirmEntry().set(std::move(bridge));
}
Bridge MarkupBridgePredefined::supportedDocumentTypesNameStyle()
{
    return supportedDocumentTypesNameEntry().get();
}
void MarkupBridgePredefined::setSupportedDocumentTypesNameStyle(Bridge bridge)
{
    supportedDocumentTypesNameEntry().set(std::move(bridge));
}
