#pragma once

#include "VLCommonCocoaControls/GrantAccessHelpViewConfig.h"

#include <memory>

class GrantAccessHelpViewController;

// Builds the grant-access help picture for a config.
class GrantFDAccessViewFacade {
public:
    GrantFDAccessViewFacade() = delete;
    static std::unique_ptr<GrantAccessHelpViewController> makeHelpView(
        const GrantAccessHelpViewConfig& config);
};
