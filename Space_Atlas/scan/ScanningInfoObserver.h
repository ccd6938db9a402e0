#pragma once

#include "Space_Atlas/scan/ScanningStateObserverState.h"
#include "foundation/WeakReference.h"

#include <QByteArray>
#include <QString>

#include <optional>

class ObservableBoolean;
class ScanningStateObserverListener;

// What the scan model sees of the shared scanning state: it reports the path it walks.
class ScanningInfoObserver {
public:
    virtual ~ScanningInfoObserver() = default;
    virtual ObservableBoolean& isScanning() = 0;
    virtual std::optional<QByteArray> scanningPath() const = 0;
    virtual void setScanningPath(std::optional<QByteArray> path) = 0;
    virtual ScanningStateObserverState state() const = 0;
    virtual void add(WeakReference<ScanningStateObserverListener> listener) = 0;
    virtual void remove(const ScanningStateObserverListener* listener) = 0;
};
