#pragma once

#include "Space_Atlas/textkit/MarkupBridge.h"

// Turns the tag styler's system-font kern interpolation on or off for its lifetime, then
// puts the previous setting back.
class InterpolationSwitch {
public:
    explicit InterpolationSwitch(bool on)
        : m_previous(MarkupBridge::useSystemFontInterpolation())
    {
        MarkupBridge::setUseSystemFontInterpolation(on);
    }
    ~InterpolationSwitch() { MarkupBridge::setUseSystemFontInterpolation(m_previous); }

private:
    bool m_previous;
};
