#pragma once

#include <QObject>
#include <QPointer>

#include <concepts>
#include <memory>

// A reference that never keeps its object alive: a std::weak_ptr for objects owned by
// shared_ptr, a QPointer for QObjects. It reports the object gone once it is destroyed.
template <typename T> class WeakReference {
public:
    template <typename U>
    requires std::convertible_to<U*, T*> WeakReference(const std::shared_ptr<U>& object)
        : m_weak(std::shared_ptr<T>(object))
    {
    }

    template <typename U>
    requires std::convertible_to<U*, T*> WeakReference(const std::weak_ptr<U>& object)
        : m_weak(object)
    {
    }

    template <typename U>
    requires std::derived_from<U, QObject> && std::convertible_to<U*, T*> WeakReference(U* object)
        : m_qobject(object)
        , m_qobjectAsT(object)
        , m_isQObject(true)
    {
    }

    // The object while it lives, else null. For a QObject the pointer does not own it:
    // a QObject's lifetime stays with its parent or owner.
    std::shared_ptr<T> lock() const
    {
        if (!m_isQObject)
            return m_weak.lock();
        if (m_qobject.isNull())
            return nullptr;
        return std::shared_ptr<T>(std::shared_ptr<void>(), m_qobjectAsT);
    }

    bool isAlive() const { return m_isQObject ? !m_qobject.isNull() : !m_weak.expired(); }

    // Identity test against a live object only: a dead entry is never "the same object".
    bool refersTo(const T* object) const
    {
        if (!object)
            return false;
        const std::shared_ptr<T> alive = lock();
        return alive && alive.get() == object;
    }

private:
    std::weak_ptr<T> m_weak;
    QPointer<QObject> m_qobject;
    T* m_qobjectAsT = nullptr;
    bool m_isQObject = false;
};
