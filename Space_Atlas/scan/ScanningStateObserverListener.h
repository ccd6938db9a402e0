#pragma once

class ScanningStateObserver;

// Told on the main thread each time the scanning state changes.
class ScanningStateObserverListener {
public:
    virtual ~ScanningStateObserverListener() = default;
    virtual void scanningStateChanged(ScanningStateObserver& observer) = 0;
};
