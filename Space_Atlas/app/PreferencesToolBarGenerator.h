#pragma once

#include "Space_Atlas/app/PreferencesToolBarItemConfigurator.h"

#include <memory>

class PreferencesToolBar;
class QWidget;

// Makes the preferences window's tab bar with its two tabs, General and Disk Access.
class PreferencesToolBarGenerator {
public:
    // The tabs' look: the design's tab-bar colours by state.
    class Configurator : public PreferencesToolBarItemConfigurator {
    public:
        QColor titleColor(const PreferencesToolBarItemState& state) const override;
        QColor iconColor(const PreferencesToolBarItemState& state) const override;
        QColor backgroundColor(const PreferencesToolBarItemState& state) const override;
        QMargins itemInsets() const override { return { 11, 7, 11, 6 }; }
        QSize iconFrameSize() const override { return { 32, 32 }; }
        int iconTitleOffset() const override { return 3; }
        qreal cornerRadius() const override { return 5; }
        std::shared_ptr<MarkupBridge> titleGenerator(const QColor& color) const override;
    };

    static PreferencesToolBar* generate(QWidget* parent = nullptr);
};
