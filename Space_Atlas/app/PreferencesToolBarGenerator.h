#pragma once

#include "VLCommonCocoaControls/SignedIconsToolBarItemStateConfigurator.h"

#include <memory>

class SignedIconsToolBarViewController;

// Makes the preferences window's tab bar with its two tabs, General and Disk Access.
class PreferencesToolBarGenerator {
public:
    // The tabs' look: the design's tab-bar colours by state.
    class Configurator : public SignedIconsToolBarItemStateConfigurator {
    public:
        QColor titleColor(const State& state) const override;
        QColor iconColor(const State& state) const override;
        QColor backgroundColor(const State& state) const override;
        QMargins itemInsets() const override { return { 11, 7, 11, 6 }; }
        QSizeF iconFrameSize() const override { return { 32, 32 }; }
        qreal iconTitleOffset() const override { return 3; }
        qreal cornerRadius() const override { return 5; }
        std::shared_ptr<AttributedStringGenerator> titleGenerator(const QColor& color) const override;
    };

    static std::unique_ptr<SignedIconsToolBarViewController> generate();
};
