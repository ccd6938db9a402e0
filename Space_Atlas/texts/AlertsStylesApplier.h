#pragma once

#include "VLCommonCocoaControls/VLCustomAlertWindowConfig.h"

// The one look of every alert of the application: a dark rounded popup background, the
// application icon, a bold light message over a dimmer informative text, a blue main
// button and grey other buttons drawn from images, an image checkbox with a small light
// title and a small blue read-more link. Installed once at launch, before any alert is
// made; alerts made earlier keep the plain look they were made with.
class AlertsStylesApplier {
public:
    AlertsStylesApplier() = default;
    virtual ~AlertsStylesApplier() = default;

    // Builds the look anew and makes it the alerts manager's shared look. Alerts that
    // already exist keep theirs.
    void applyStylesToAlerts() const;
    // A new configuration on every call; images are looked up by name now, and a missing
    // one is simply left out.
    virtual VLCustomAlertWindowConfig makeAlertWindowConfig() const;
};
