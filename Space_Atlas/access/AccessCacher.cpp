/*
 * Keeps the latest result of an access test for each access type and tells a listener when a
 * result changes. The constructor fills the map without telling anyone; afterwards recheckAll, run
 * when a GUI application becomes active, tests, stores and then reports. Readers go through
 * isAccessible, which takes the same mutex as the writers.
 */
#include "Space_Atlas/access/AccessCacher.h"

#include "Space_Atlas/access/AccessCacherListener.h"
#include "Space_Atlas/access/FullDiskAccessManager.h"

#include <QGuiApplication>

AccessCacher::AccessCacher(AccessTest test, QObject* parent)
    : QObject(parent)
    , m_test(test ? std::move(test) : AccessTest(&AccessCacher::testAccess))
{
    for (const AccessType& type : AccessType::allTypes()) {
        const bool accessible = m_test(type);
        const std::lock_guard lock(m_cachedAccessQueue);
        m_cachedAccess[type] = accessible;
    }
    // Under a plain QCoreApplication the cast gives null, so only explicit calls recheck. With
    // this as context object, the connection ends when the cacher is destroyed.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
                onAppBecomeActive();
        });
    }
}

bool AccessCacher::testAccess(const AccessType& type)
{
    if (type.isFullDisk())
        return FullDiskAccessManager::fullAccessGranted();
    return OptionallyAccessibleFolder::shared().isAccessible(type.folderType());
}

bool AccessCacher::isAccessible(const AccessType& type) const
{
    {
        const std::lock_guard lock(m_cachedAccessQueue);
        const auto found = m_cachedAccess.find(type);
        if (found != m_cachedAccess.end())
            return found->second;
    }
    return m_test(type);
}

void AccessCacher::recheckAll()
{
    for (const AccessType& type : AccessType::allTypes()) {
        const bool accessible = m_test(type);
        bool changed = false;
        {
            const std::lock_guard lock(m_cachedAccessQueue);
            const auto found = m_cachedAccess.find(type);
            changed = found == m_cachedAccess.end() || found->second != accessible;
            if (changed)
                m_cachedAccess[type] = accessible;
        }
        if (changed) {
            // The new answer is already stored and the non-recursive mutex released, so the
            // listener may call isAccessible from accessChanged; locking the weak reference keeps
            // it alive during the call.
            if (const std::shared_ptr<AccessCacherListener> listener = m_listener.lock())
                listener->accessChanged(type);
        }
    }
}
