#pragma once

#include "VLCommonCocoaControls/AlertWindowButtonConfig.h"
#include "VLCommonCocoaControls/AlertWindowButtonType.h"
#include "VLCommonCocoaControls/AlertWindowCheckboxConfig.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>

// The look of the older alert window: a view behind its content, a block that styles the
// window, the controls to show and the checkbox.
struct AlertWindowStyleConfig {
    QPointer<QWidget> backgroundView;
    std::function<void(QWidget& window)> backgroundConfigBlock;
    // A control whose type is absent stays hidden.
    std::map<AlertWindowButtonType, AlertWindowButtonConfig> buttonsConfig;
    std::optional<AlertWindowCheckboxConfig> checkboxConfig;
};
