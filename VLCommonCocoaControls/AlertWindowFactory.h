/*
 * Static functions that return alert windows as shared pointers. The window classes are only
 * forward-declared here, so a caller that uses a returned window's members must include that
 * class's own header.
 */
#pragma once

#include "VLCommonCocoaControls/AlertWindowConfig.h"
#include "VLCommonCocoaControls/VLAlertsControllerDelegate.h"
#include "VLCommonCocoaControls/VLCustomAlertWindowConfig.h"
#include "foundation/WeakReference.h"

#include <memory>
#include <optional>

class VLAlertWindowImpl;
class VLCustomAlertWindowImpl;

// Makes the older alert window, configured, and the custom alert window.
class AlertWindowFactory {
public:
    // No instances, since the class holds no state.
    AlertWindowFactory() = delete;

    static std::shared_ptr<VLAlertWindowImpl> makeAlertWindow(
        AlertWindowConfig config, std::optional<WeakReference<VLAlertsControllerDelegate>> controller);
    static std::shared_ptr<VLCustomAlertWindowImpl> makeCustomAlertWindow(
        const VLCustomAlertWindowConfig& config);
};
