/*
 * Hands out one shared loader per identifier, so preloading and later requests get the same
 * object.
 */
#include "VelmoraRate/LoadersContainer.h"

LoadersContainer::LoadersContainer(std::shared_ptr<RateLoadersFactory> factory)
    : m_factory(std::move(factory))
{
}

std::shared_ptr<RateUniversalHTMLLoader> LoadersContainer::loaderFor(const QString& identifier)
{
    std::lock_guard lock(m_syncLock);
    // A reference into the hash: a new identifier gets a null entry, and assigning the loader
    // fills it in place.
    std::shared_ptr<RateUniversalHTMLLoader>& loader = m_loaders[identifier];
    if (!loader)
        loader = m_factory->makeLoader(identifier);
    return loader;
}

void LoadersContainer::preloadLoaders(const QStringList& identifiers)
{
    for (const QString& identifier : identifiers)
        loaderFor(identifier);
}
