#pragma once

#include "VelmoraRate/RateLoadersFactory.h"

#include <QHash>
#include <QStringList>

#include <memory>
#include <mutex>

// One loader per page, made through the factory on first use (under the lock, so two
// callers asking at once get one loader) and kept for the container's life.
class LoadersContainer {
public:
    explicit LoadersContainer(std::shared_ptr<RateLoadersFactory> factory);

    std::shared_ptr<RateUniversalHTMLLoader> loaderFor(const QString& identifier);
    void preloadLoaders(const QStringList& identifiers);

private:
    std::shared_ptr<RateLoadersFactory> m_factory;
    QHash<QString, std::shared_ptr<RateUniversalHTMLLoader>> m_loaders;
    std::mutex m_syncLock;
};
