#pragma once

#include "Space_Atlas/access/AccessType.h"
#include "foundation/WeakReference.h"

#include <QObject>

#include <functional>
#include <map>
#include <mutex>

class AccessCacherListener;

// The last known access answer of each type. Every type is tested when the cacher is made
// and again whenever the application becomes active; a changed answer is stored and told to
// the listener, outside the lock.
class AccessCacher : public QObject {
public:
    using AccessTest = std::function<bool(const AccessType& type)>;

    // `test` empty: Full Disk Access through FullDiskAccessManager, a folder through
    // OptionallyAccessibleFolder::shared().
    explicit AccessCacher(AccessTest test = {}, QObject* parent = nullptr);

    void setListener(WeakReference<AccessCacherListener> listener) { m_listener = std::move(listener); }

    // The stored answer; a fresh test (not stored) for a type without one.
    bool isAccessible(const AccessType& type) const;
    void recheckAll();
    void onAppBecomeActive() { recheckAll(); }

    static bool testAccess(const AccessType& type);

private:
    AccessTest m_test;
    WeakReference<AccessCacherListener> m_listener { std::weak_ptr<AccessCacherListener>() };
    mutable std::mutex m_cachedAccessQueue;
    std::map<AccessType, bool> m_cachedAccess;
};
