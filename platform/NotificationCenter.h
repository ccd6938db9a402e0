#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace platform {

struct Notification {
    QString name;
    const void* object = nullptr; // the sender, compared by address only
    QVariantMap userInfo;
};

// Local notifications by name. Delivery is synchronous on the posting thread, in
// registration order. An observer is tied to an owner (a QObject or a weak_ptr):
// once the owner is gone it is never called again and is dropped.
class NotificationCenter {
public:
    using Handler = std::function<void(const Notification&)>;
    using Token = std::uint64_t;

    static NotificationCenter& defaultCenter();

    // `sender` filters by the posting object when not null.
    Token addObserver(const QString& name, QObject* owner, Handler handler, const void* sender = nullptr);
    Token addObserver(const QString& name, std::weak_ptr<void> owner, Handler handler,
                      const void* sender = nullptr);
    void removeObserver(Token token);
    // Removes every observer registered with this owner.
    void removeObserver(const QObject* owner);

    void post(const QString& name, const void* object = nullptr, const QVariantMap& userInfo = {});

private:
    struct Observer {
        Token token = 0;
        QString name;
        const void* sender = nullptr;
        QPointer<QObject> qtOwner;
        const QObject* qtOwnerAddress = nullptr;
        std::weak_ptr<void> weakOwner;
        bool usesQtOwner = false;
        std::shared_ptr<Handler> handler;
        bool alive() const;
    };

    Token add(Observer observer);

    std::mutex m_mutex;
    std::vector<Observer> m_observers;
    Token m_nextToken = 1;
};

} // namespace platform
