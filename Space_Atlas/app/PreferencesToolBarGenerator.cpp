/*
 * Assembles the two-tab bar and supplies the colours its tabs take in each state. The generator
 * fills a fresh bar with items, frame, spacing and one Configurator, then hands ownership to the
 * caller. The Configurator holds no data: each colour is worked out from the flags passed in, by a
 * chain of tests for icon and title and by a lookup table for the background.
 */
#include "Space_Atlas/app/PreferencesToolBarGenerator.h"

#include "Space_Atlas/textkit/FigmaColor.h"
#include "Space_Atlas/textkit/TextStyleApplierGenerator.h"
#include "Space_Atlas/texts/PreferencesLocalizable.h"
#include "VLCommonCocoaControls/SignedIconsToolBarViewController.h"

#include <array>

namespace {

// The tab icons are shapes that each state tints.
ImagePtr tabIcon(const QString& name)
{
    return Image::fromFile(QStringLiteral(":/images/%1.svg").arg(name), name, true);
}

} // namespace

QColor PreferencesToolBarGenerator::Configurator::titleColor(const State& state) const
{
    // Title and icon share one colour, so a change to iconColor recolours both.
    return iconColor(state);
}

QColor PreferencesToolBarGenerator::Configurator::iconColor(const State& state) const
{
    // The first test that holds decides: pressed, then key window, then hovered. Hovering
    // therefore changes the icon only outside the key window: a selected tab that is hovered but
    // not pressed is light in the key window and grey elsewhere.
    if (state.isPressed)
        return FigmaColor(state.isSelected ? FigmaColor::preferencestoolbar_icon_light
                                           : FigmaColor::preferencestoolbar_icon_grey)
            .color();
    if (state.isInKeyWindow)
        return FigmaColor(state.isSelected ? FigmaColor::preferencestoolbar_icon_light
                                           : FigmaColor::preferencestoolbar_icon_state)
            .color();
    if (state.isHovered)
        return FigmaColor(state.isSelected ? FigmaColor::preferencestoolbar_icon_grey
                                           : FigmaColor::preferencestoolbar_icon_state)
            .color();
    return FigmaColor(state.isSelected ? FigmaColor::preferencestoolbar_icon_state
                                       : FigmaColor::preferencestoolbar_icon_unfocus)
        .color();
}

QColor PreferencesToolBarGenerator::Configurator::backgroundColor(const State& state) const
{
    using enum FigmaColorTable::Case;
    struct Row {
        std::optional<FigmaColor> selected;
        std::optional<FigmaColor> other; // none: clear
    };
    // Indexed by key window, hovered, pressed (one bit each, in that order).
    static const std::array<Row, 8> rows { {
        { preferencestoolbar_bg_unfocus, std::nullopt },
        { preferencestoolbar_bg_click, preferencestoolbar_bg_unfocus },
        { preferencestoolbar_bg_select, preferencestoolbar_bg_unfocus },
        { preferencestoolbar_bg_click, preferencestoolbar_bg_focus },
        { preferencestoolbar_bg_select, std::nullopt },
        { preferencestoolbar_bg_select, preferencestoolbar_bg_unfocus },
        { preferencestoolbar_bg_focus, preferencestoolbar_bg_unfocus },
        { preferencestoolbar_bg_click, preferencestoolbar_bg_focus },
    } };
    // The flags add up to a row number from 0 to 7: key window 4, hovered 2, pressed 1. A tab
    // hovered in the key window but not pressed gives 4 + 2 = 6, so it gets bg_focus when selected
    // and bg_unfocus otherwise. Rows 0 and 4, neither hovered nor pressed, leave an unselected tab
    // clear.
    const Row& row
        = rows[(state.isInKeyWindow ? 4 : 0) | (state.isHovered ? 2 : 0) | (state.isPressed ? 1 : 0)];
    const std::optional<FigmaColor>& color = state.isSelected ? row.selected : row.other;
    return color ? FigmaColor(*color).color() : QColor(Qt::transparent);
}

std::shared_ptr<AttributedStringGenerator> PreferencesToolBarGenerator::Configurator::titleGenerator(
    const QColor& color) const
{
    return TextStyleApplierGenerator::generateWithColor(color, FigmaTextStyle::style15);
}

std::unique_ptr<SignedIconsToolBarViewController> PreferencesToolBarGenerator::generate()
{
    auto bar = SignedIconsToolBarViewController::newFromNib();
    // The order must match the raw values of PreferencesMainViewTab, because the main view takes
    // the bar's index as the tab: 0 is General, 1 is Disk Access.
    bar->setItems({
        { tabIcon(QStringLiteral("preferences_tab_gear")), PreferencesLocalizable::generalTabTitle() },
        { tabIcon(QStringLiteral("preferences_tab_grant_access_disk")),
            PreferencesLocalizable::diskAccessTabTitle() },
    });
    bar->setBorderColor(FigmaColor(FigmaColor::light_2__32percents_).color());
    bar->setBorderWidth(1);
    bar->setCornerRadius(8);
    bar->setSpacing(12);
    bar->setFillColor(FigmaColor(FigmaColor::dark_3__24percents_).color());
    bar->setItemsInsets({ 4, 4, 4, 4 });
    bar->setItemConfigurator(std::make_shared<Configurator>());
    bar->setDistribution(SignedIconsToolBarDistribution::center);
    bar->setMinItemWidth(10);
    return bar;
}
