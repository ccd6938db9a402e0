/*
 * Derives one scanning state from the walked path and the selected path, and tells listeners when
 * it changes. Both setters store their path first and then derive; the scanning flag also triggers
 * a derivation through this object's own registration with it.
 */
#include "Space_Atlas/scan/ScanningStateObserver.h"

ScanningStateObserver::ScanningStateObserver(QObject* parent)
    : QObject(parent)
{
    m_isScanning.addWithListener(WeakReference<ObservableBooleanListener>(this));
}

ScanningStateObserver::~ScanningStateObserver()
{
    m_isScanning.removeWithListener(this);
}

void ScanningStateObserver::setScanningPath(std::optional<QByteArray> path)
{
    // The path must be stored before the flag changes, because the flag's listeners may derive
    // from it at once.
    m_scanningPath = std::move(path);
    // The flag's listeners (this observer among them) hear first; deriving again then
    // finds nothing new unless the flag kept its value.
    m_isScanning.setValue(m_scanningPath.has_value());
    // Needed when one walked path replaces another: the flag stays true, yet the match with the
    // selection may have changed.
    deriveState();
}

void ScanningStateObserver::setSelectedVolumePath(std::optional<QByteArray> path)
{
    m_selectedVolumePath = std::move(path);
    deriveState();
}

void ScanningStateObserver::setState(ScanningStateObserverState state)
{
    if (state == m_state)
        return;
    // Stored before the listeners are called, so one that asks for the state sees the new value.
    m_state = state;
    m_listeners.forEach(
        [this](ScanningStateObserverListener& listener) { listener.scanningStateChanged(*this); });
}

void ScanningStateObserver::add(WeakReference<ScanningStateObserverListener> listener)
{
    m_listeners.add(std::move(listener));
}

void ScanningStateObserver::remove(const ScanningStateObserverListener* listener)
{
    m_listeners.remove(listener);
}

void ScanningStateObserver::observableBooleanValueChanged(ObservableBoolean&)
{
    deriveState();
}

void ScanningStateObserver::deriveState()
{
    if (!m_isScanning.value()) {
        setState(ScanningStateObserverState::notScanning);
        return;
    }
    // Two absent paths count as equal.
    setState(m_scanningPath == m_selectedVolumePath ? ScanningStateObserverState::scanningSelectedPath
                                                    : ScanningStateObserverState::scanningAnotherPath);
}
