/*
 * Turns a button kind into one complete style sheet and sets it on the button. A text and a fill
 * colour are picked first, the hover, pressed and disabled colours are derived from them, and all
 * six are written out as style-sheet colours.
 */
#include "VLCommonCocoaControls/ProgramButton.h"

#include "Space_Atlas/textkit/FigmaColor.h"

#include <QPushButton>

namespace ProgramButton {

namespace {

QString cssColour(const QColor& colour)
{
    // Alpha is written as a whole number from 0 to 255, like the other channels: the standard fill
    // gives rgba(255, 255, 255, 30).
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .arg(colour.alpha());
}

} // namespace

void applyKind(QPushButton* button, Kind kind)
{
    if (!button)
        return;
    QColor text = FigmaColor(FigmaColor::text_main__100percents_).color();
    QColor fill = kind == Kind::main ? FigmaColor(FigmaColor::blue_1__100percents_).color()
                                     : QColor(255, 255, 255, 30);
    // The main kind changes brightness, the standard kind only its alpha: 30 at rest, 50 under the
    // mouse, 18 while pressed.
    const QColor hover = kind == Kind::main ? fill.lighter(115) : QColor(255, 255, 255, 50);
    const QColor pressed = kind == Kind::main ? fill.darker(120) : QColor(255, 255, 255, 18);
    QColor disabledFill = fill;
    // Integer division: the standard fill's alpha of 30 becomes 10.
    disabledFill.setAlpha(fill.alpha() / 3);
    QColor disabledText = text;
    disabledText.setAlpha(110);
    // The state rules weigh the same, so the later one wins. Pressed must follow hover, because a
    // pressed button is usually hovered too, and disabled comes last.
    button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %2; border: none; "
                                         "border-radius: 6px; padding: 5px 18px; min-height: 18px; }"
                                         "QPushButton:hover { background-color: %3; }"
                                         "QPushButton:pressed { background-color: %4; }"
                                         "QPushButton:disabled { background-color: %5; color: %6; }")
                              .arg(cssColour(fill), cssColour(text), cssColour(hover), cssColour(pressed),
                                  cssColour(disabledFill), cssColour(disabledText)));
}

} // namespace ProgramButton
