#pragma once

#include "Space_Atlas/app/PreferencesToolBarItemState.h"

#include <QColor>
#include <QMargins>
#include <QSize>

#include <memory>

class MarkupBridge;

// The look of the tabs of the preferences tab bar, asked again whenever a tab's state changes.
class PreferencesToolBarItemConfigurator {
public:
    virtual ~PreferencesToolBarItemConfigurator() = default;

    virtual QColor titleColor(const PreferencesToolBarItemState& state) const = 0;
    virtual QColor iconColor(const PreferencesToolBarItemState& state) const = 0;
    virtual QColor backgroundColor(const PreferencesToolBarItemState& state) const = 0;
    virtual QMargins itemInsets() const = 0;
    virtual QSize iconFrameSize() const = 0;
    virtual int iconTitleOffset() const = 0;
    virtual qreal cornerRadius() const = 0;
    // Styles a title in that colour.
    virtual std::shared_ptr<MarkupBridge> titleGenerator(const QColor& color) const = 0;
};
