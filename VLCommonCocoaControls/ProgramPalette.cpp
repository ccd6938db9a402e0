/*
 * Builds one dark palette from two fixed slate colours and three design colours, and hands it to
 * single windows or to the application's menus and tool tips. The palette is made afresh on every
 * call, so nothing is shared between callers and a window keeps the one it was given.
 */
#include "VLCommonCocoaControls/ProgramPalette.h"

#include "Space_Atlas/textkit/FigmaColor.h"

#include <QApplication>
#include <QToolTip>
#include <QWidget>

namespace ProgramPalette {

namespace {

// Drops any transparency of a design colour, so palette text and highlights don't blend with what
// lies behind them.
QColor opaque(FigmaColor color)
{
    QColor value = color.color();
    value.setAlpha(255);
    return value;
}

} // namespace

QPalette palette()
{
    // The main window's background and its darker panels.
    const QColor window(0x1E, 0x22, 0x2F);
    const QColor base(0x19, 0x1D, 0x28);
    const QColor text = opaque(FigmaColor::text_main__100percents_);
    const QColor muted = opaque(FigmaColor::text_caption2__78percents_);
    const QColor accent = opaque(FigmaColor::blue_1__100percents_);
    QPalette result;
    // Active and inactive get the same colours, so a window doesn't change its look when it loses
    // focus.
    for (const QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive }) {
        result.setColor(group, QPalette::Window, window);
        result.setColor(group, QPalette::WindowText, text);
        result.setColor(group, QPalette::Base, base);
        result.setColor(group, QPalette::AlternateBase, window);
        result.setColor(group, QPalette::Text, text);
        // Brightness goes up by 35 percent: the strongest channel, 0x2F or 47, becomes about 63,
        // which sets buttons off from the window.
        result.setColor(group, QPalette::Button, window.lighter(135));
        result.setColor(group, QPalette::ButtonText, text);
        result.setColor(group, QPalette::BrightText, text);
        result.setColor(group, QPalette::Highlight, accent);
        result.setColor(group, QPalette::HighlightedText, text);
        result.setColor(group, QPalette::Link, accent.lighter(130));
        result.setColor(group, QPalette::PlaceholderText, muted);
        result.setColor(group, QPalette::ToolTipBase, base);
        result.setColor(group, QPalette::ToolTipText, text);
    }
    // The disabled group needs its own entries, as the loop above doesn't touch it. Its buttons
    // are raised less, by 20 percent.
    result.setColor(QPalette::Disabled, QPalette::Window, window);
    result.setColor(QPalette::Disabled, QPalette::Base, base);
    result.setColor(QPalette::Disabled, QPalette::Button, window.lighter(120));
    // Dividing the muted colour's brightness by 1.5 keeps disabled titles and text dimmer than
    // placeholders.
    for (const QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        result.setColor(QPalette::Disabled, role, muted.darker(150));
    return result;
}

void applyTo(QWidget* window)
{
    if (!window)
        return;
    window->setPalette(palette());
    // A plain child widget doesn't paint its palette background by itself; without this the slate
    // would be missing when `window` sits inside another widget.
    window->setAutoFillBackground(true);
}

void applyToPopups()
{
    // Naming the class limits the change to menus; tool tips take their palette from QToolTip, so
    // they are set separately.
    QApplication::setPalette(palette(), "QMenu");
    QToolTip::setPalette(palette());
}

} // namespace ProgramPalette
