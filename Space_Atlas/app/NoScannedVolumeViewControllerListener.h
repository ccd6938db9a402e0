#pragma once

class QUrl;

// Told by the overview beside the diagram about a click on a component of the root's path
// and about the overview panel's scan request.
class NoScannedVolumeViewControllerListener {
public:
    virtual ~NoScannedVolumeViewControllerListener() = default;
    virtual void onPathComponentPressedWithUrl(const QUrl& url) = 0;
    virtual void rightPanelStartScanSelectedItem() = 0;

protected:
    NoScannedVolumeViewControllerListener() = default;
};
