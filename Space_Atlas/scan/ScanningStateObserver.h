#pragma once

#include "Space_Atlas/scan/ScanningInfoObserver.h"
#include "Space_Atlas/scan/ScanningStateObserverListener.h"
#include "foundation/ObservableBooleanListener.h"
#include "foundation/SimpleObservableBoolean.h"
#include "foundation/VLWeakObjects.h"

#include <QObject>

// The one place where the user interface learns whether a walk runs and whether it
// concerns the selected row of the volume list. The scan model sets the walked path, the
// main window's controller the selected one; listeners hear of each change of the derived
// state once. Main thread only.
class ScanningStateObserver : public QObject, public ScanningInfoObserver, public ObservableBooleanListener {
public:
    explicit ScanningStateObserver(QObject* parent = nullptr);
    ~ScanningStateObserver() override;

    // Yes exactly while a scanning path is set.
    ObservableBoolean& isScanning() override { return m_isScanning; }

    std::optional<QByteArray> scanningPath() const override { return m_scanningPath; }
    void setScanningPath(std::optional<QByteArray> path) override;
    std::optional<QByteArray> selectedVolumePath() const { return m_selectedVolumePath; }
    void setSelectedVolumePath(std::optional<QByteArray> path);

    ScanningStateObserverState state() const override { return m_state; }
    // Stores the state and tells the listeners when it differs from the stored one.
    void setState(ScanningStateObserverState state);

    void add(WeakReference<ScanningStateObserverListener> listener) override;
    void remove(const ScanningStateObserverListener* listener) override;

    void observableBooleanValueChanged(ObservableBoolean& observable) override;

private:
    void deriveState();

    VLWeakObjects<ScanningStateObserverListener> m_listeners;
    SimpleObservableBoolean m_isScanning { false };
    std::optional<QByteArray> m_scanningPath;
    std::optional<QByteArray> m_selectedVolumePath;
    ScanningStateObserverState m_state = ScanningStateObserverState::notScanning;
};
