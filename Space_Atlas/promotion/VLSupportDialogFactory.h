#pragma once

#include "VLCommonCocoaControls/VLSupportDialogWC.h"

#include <memory>

// Builds the support dialog with this application's look and e-mail composer.
class VLSupportDialogFactory {
public:
    static std::unique_ptr<VLSupportDialogWC> generateSupportDialog();
    static VLSupportDialogWC::Configurator applicationConfigurator();
};
