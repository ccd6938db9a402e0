/*
 * Keeps parsed colours in one QCache shared by the process, with a mutex around each access.
 */
#include "Space_Atlas/textkit/HexColorCache.h"

HexColorCache& HexColorCache::shared()
{
    static HexColorCache cache;
    return cache;
}

std::optional<QColor> HexColorCache::colorForText(const QString& text) const
{
    std::lock_guard lock(m_mutex);
    // The cache owns the object and a later insert may delete it, so the colour is copied out
    // under the lock.
    if (const QColor* color = m_colors.object(text))
        return *color;
    return std::nullopt;
}

void HexColorCache::insert(const QString& text, const QColor& color)
{
    std::lock_guard lock(m_mutex);
    m_colors.insert(text, new QColor(color));
}

bool HexColorCache::contains(const QString& text) const
{
    std::lock_guard lock(m_mutex);
    return m_colors.contains(text);
}
