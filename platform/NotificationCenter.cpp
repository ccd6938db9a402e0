/*
 * Holds the observers in one list under a mutex and calls the matching handlers straight from
 * post. A post drops entries whose owner is gone, collects the tokens of the matches, then looks
 * up each one and runs its handler with the lock released. Handlers may therefore add, remove or
 * post themselves, and an observer added during a post first hears the next one.
 */
#include "platform/NotificationCenter.h"

#include <algorithm>

namespace platform {

bool NotificationCenter::Observer::alive() const
{
    // A null QObject or an empty weak_ptr counts as a dead owner, so such an observer is dropped
    // by the next post without being called.
    return usesQtOwner ? !qtOwner.isNull() : !weakOwner.expired();
}

NotificationCenter& NotificationCenter::defaultCenter()
{
    static NotificationCenter center;
    return center;
}

NotificationCenter::Token NotificationCenter::addObserver(const QString& name, QObject* owner, Handler handler,
                                                          const void* sender)
{
    Observer observer;
    observer.name = name;
    observer.sender = sender;
    observer.qtOwner = owner;
    // The QPointer turns null when the owner is destroyed; the plain address is still there for
    // removeObserver to compare and is not dereferenced.
    observer.qtOwnerAddress = owner;
    observer.usesQtOwner = true;
    observer.handler = std::make_shared<Handler>(std::move(handler));
    return add(std::move(observer));
}

NotificationCenter::Token NotificationCenter::addObserver(const QString& name, std::weak_ptr<void> owner,
                                                          Handler handler, const void* sender)
{
    Observer observer;
    observer.name = name;
    observer.sender = sender;
    observer.weakOwner = std::move(owner);
    observer.handler = std::make_shared<Handler>(std::move(handler));
    return add(std::move(observer));
}

NotificationCenter::Token NotificationCenter::add(Observer observer)
{
    std::lock_guard lock(m_mutex);
    // Numbers rise from 1 and entries are appended, so list order is registration order and 0
    // stays the mark of an unregistered observer.
    observer.token = m_nextToken++;
    m_observers.push_back(std::move(observer));
    return m_observers.back().token;
}

void NotificationCenter::removeObserver(Token token)
{
    std::lock_guard lock(m_mutex);
    std::erase_if(m_observers, [token](const Observer& o) { return o.token == token; });
}

void NotificationCenter::removeObserver(const QObject* owner)
{
    std::lock_guard lock(m_mutex);
    std::erase_if(m_observers, [owner](const Observer& o) { return o.usesQtOwner && o.qtOwnerAddress == owner; });
}

void NotificationCenter::post(const QString& name, const void* object, const QVariantMap& userInfo)
{
    std::vector<Token> tokens;
    {
        std::lock_guard lock(m_mutex);
        std::erase_if(m_observers, [](const Observer& o) { return !o.alive(); });
        for (const Observer& o : m_observers) {
            // A null sender accepts posts from any object or none; a set one needs the same
            // address, so a post without an object does not reach it.
            if (o.name == name && (!o.sender || o.sender == object))
                tokens.push_back(o.token);
        }
    }
    const Notification notification{name, object, userInfo};
    for (Token token : tokens) {
        // Looked up again for each call: an observer removed by an earlier handler,
        // or whose owner died meanwhile, is skipped.
        std::shared_ptr<Handler> handler;
        {
            std::lock_guard lock(m_mutex);
            auto it = std::find_if(m_observers.begin(), m_observers.end(),
                                   [token](const Observer& o) { return o.token == token; });
            if (it == m_observers.end() || !it->alive())
                continue;
            // Sharing the handler keeps it alive through its call, even if it removes its own
            // observer.
            handler = it->handler;
        }
        (*handler)(notification);
    }
}

} // namespace platform
