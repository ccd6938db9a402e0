#pragma once

#include "VLCommonCocoaControls/VLAboutWC.h"

#include <functional>
#include <memory>

// Builds this application's about window; `contactUs` runs on every press of its contact-us
// button.
class AboutFactory {
public:
    static std::unique_ptr<VLAboutWC> generateAbout(std::function<void()> contactUs);
    static VLAboutWC::Configurator applicationConfigurator();
};
