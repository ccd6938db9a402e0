#pragma once

#include "VLCommonCocoaControls/SignedIconsToolBarItem.h"
#include "foundation/gui/AttributedStringGenerator.h"

#include <QColor>
#include <QMargins>
#include <QSizeF>

#include <memory>

// Decides every visual detail of an icon tab from its current state.
class SignedIconsToolBarItemStateConfigurator {
public:
    using State = SignedIconsToolBarItem::State;

    virtual ~SignedIconsToolBarItemStateConfigurator() = default;
    virtual QColor titleColor(const State& state) const = 0;
    virtual QColor iconColor(const State& state) const = 0;
    virtual QColor backgroundColor(const State& state) const = 0;
    // The content's margins inside the item view.
    virtual QMargins itemInsets() const = 0;
    virtual QSizeF iconFrameSize() const = 0;
    // Between the icon and the title.
    virtual qreal iconTitleOffset() const = 0;
    virtual qreal cornerRadius() const = 0;
    virtual std::shared_ptr<AttributedStringGenerator> titleGenerator(const QColor& color) const = 0;
};
