/*
 * Keeps each look setting in the widget itself, as window flags, an attribute, the palette or a
 * dynamic property, so there is no state here to fall out of step. Getters answer false or an
 * invalid colour for a null window, and setters then do nothing.
 */
#include "VLCommonCocoaControls/WindowAppearance.h"

#include <QWidget>

namespace WindowAppearance {

namespace {

const char* const titleHiddenProperty = "vl_titleHidden";

void setFlag(QWidget* window, Qt::WindowType flag, bool on)
{
    // A flag that already has the wanted value leaves the window untouched, so repeating a setting
    // costs no re-creation.
    if (window->windowFlags().testFlag(flag) == on)
        return;
    window->setWindowFlag(flag, on);
}

} // namespace

bool hasShadow(const QWidget* window)
{
    return window && !window->windowFlags().testFlag(Qt::NoDropShadowWindowHint);
}

void setHasShadow(QWidget* window, bool hasShadow)
{
    // The Qt flag says the opposite of the argument: a shadow is present when the hint is absent.
    if (window)
        setFlag(window, Qt::NoDropShadowWindowHint, !hasShadow);
}

bool titlebarAppearsTransparent(const QWidget* window)
{
    return window && window->windowFlags().testFlag(Qt::FramelessWindowHint);
}

void setTitlebarAppearsTransparent(QWidget* window, bool transparent)
{
    if (window)
        setFlag(window, Qt::FramelessWindowHint, transparent);
}

bool isTitleHidden(const QWidget* window)
{
    return window && window->property(titleHiddenProperty).toBool();
}

void setTitleHidden(QWidget* window, bool hidden)
{
    if (!window)
        return;
    // The property remembers the state, since an empty title alone could not tell hidden from
    // unnamed. Showing the title again does not bring back the erased text.
    window->setProperty(titleHiddenProperty, hidden);
    if (hidden)
        window->setWindowTitle(QString());
}

bool isOpaque(const QWidget* window)
{
    return window && !window->testAttribute(Qt::WA_TranslucentBackground);
}

void setOpaque(QWidget* window, bool opaque)
{
    if (window)
        window->setAttribute(Qt::WA_TranslucentBackground, !opaque);
}

QColor backgroundColor(const QWidget* window)
{
    if (!window)
        return {};
    // An opaque top-level window is filled with its palette's colour anyway.
    if (!window->autoFillBackground() && !isOpaque(window))
        return QColor(Qt::transparent);
    return window->palette().color(QPalette::Window);
}

void setBackgroundColor(QWidget* window, const QColor& color)
{
    if (!window)
        return;
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, color);
    window->setPalette(palette);
    // Alpha 0 turns filling off. On a window that is also not opaque, backgroundColor then reports
    // transparent without looking at the palette.
    window->setAutoFillBackground(color.alpha() > 0);
}

} // namespace WindowAppearance
