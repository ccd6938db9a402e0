#pragma once

class VLAlertWindow;

// Told when the user answered an older alert window.
class VLAlertsControllerDelegate {
public:
    virtual ~VLAlertsControllerDelegate() = default;
    virtual void alertWindowAnswered(VLAlertWindow& window) = 0;
};
