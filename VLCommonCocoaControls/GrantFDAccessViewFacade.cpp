/*
 * Makes a parentless picture widget owned by the caller, storing the config first because
 * applyConfig() builds from the stored one.
 */
#include "VLCommonCocoaControls/GrantFDAccessViewFacade.h"

#include "VLCommonCocoaControls/GrantAccessHelpViewController.h"

std::unique_ptr<GrantAccessHelpViewController> GrantFDAccessViewFacade::makeHelpView(
    const GrantAccessHelpViewConfig& config)
{
    auto controller = std::make_unique<GrantAccessHelpViewController>();
    controller->setConfig(config);
    controller->applyConfig();
    return controller;
}
