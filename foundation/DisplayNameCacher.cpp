/*
 * Answers display names from a cache or, in simplified mode, straight from the path. The shared
 * instance uses the default function, so both ways give the last path component.
 */
#include "foundation/DisplayNameCacher.h"

#include "foundation/PathText.h"

DisplayNameCacher& DisplayNameCacher::shared()
{
    static DisplayNameCacher instance;
    return instance;
}

DisplayNameCacher::DisplayNameCacher(DisplayNameFunction displayName)
    : m_cache(std::move(displayName))
{
}

QString DisplayNameCacher::displayNameAtPath(const QString& path)
{
    // Read on every call, so a switch takes effect at the next look-up.
    if (useSimplified())
        return PathText::lastPathComponent(path);
    return m_cache.value(path);
}

QString DisplayNameCacher::fileManagerDisplayName(const QString& path)
{
    return PathText::lastPathComponent(path);
}

QString vl_displayNameAtPath(const QString& path)
{
    return DisplayNameCacher::shared().displayNameAtPath(path);
}
