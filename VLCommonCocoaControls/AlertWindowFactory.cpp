/*
 * Builds alert windows and returns them already configured, sharing ownership with the caller.
 * Each window is created first and then given its configuration.
 */
#include "VLCommonCocoaControls/AlertWindowFactory.h"

#include "VLCommonCocoaControls/VLAlertWindowImpl.h"
#include "VLCommonCocoaControls/VLCustomAlertWindowImpl.h"

std::shared_ptr<VLAlertWindowImpl> AlertWindowFactory::makeAlertWindow(
    AlertWindowConfig config, std::optional<WeakReference<VLAlertsControllerDelegate>> controller)
{
    auto window = std::make_shared<VLAlertWindowImpl>();
    window->setConfig(std::move(config));
    // Takes no argument and relies on the configuration stored just before, so it has to follow
    // `setConfig`.
    window->applyAlertConfig();
    window->setController(std::move(controller));
    return window;
}

std::shared_ptr<VLCustomAlertWindowImpl> AlertWindowFactory::makeCustomAlertWindow(
    const VLCustomAlertWindowConfig& config)
{
    std::shared_ptr<VLCustomAlertWindowImpl> window = VLCustomAlertWindowImpl::create();
    window->applyConfig(config);
    return window;
}
