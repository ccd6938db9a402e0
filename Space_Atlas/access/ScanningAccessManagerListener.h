#pragma once

class AccessType;
class ScanningAccessManager;

// Told when a scan starts or ends and when a type's availability changes.
class ScanningAccessManagerListener {
public:
    virtual ~ScanningAccessManagerListener() = default;
    virtual void scanningStateChanged(ScanningAccessManager& manager, bool isScanning) = 0;
    virtual void availabilityChanged(ScanningAccessManager& manager, const AccessType& type) = 0;
};
