/*
 * Keeps three facts in the user defaults: whether news may show by themselves, the newest news id
 * shown, and the tools catalogue version read. A getter and its setter build their key with the
 * same function, so they meet on one entry, and every setter synchronizes before it returns.
 */
#include "Space_Atlas/promotion/PromotionDefaults.h"

#include "platform/UserDefaults.h"

PromotionDefaults::PromotionDefaults(platform::UserDefaults& defaults, QString subId)
    : m_defaults(defaults)
    , m_subId(std::move(subId))
{
}

QString PromotionDefaults::keysPrefix(const QString& keysRoot)
{
    return QStringLiteral("PROMO_MANAGER:%1:").arg(keysRoot);
}

QString PromotionDefaults::lastReadedToolsVersionKey()
{
    return keysPrefix(toolsKeysRoot()) + QStringLiteral("last_readed_version");
}

// Written out in full because the sub-ID comes last here. With the sub-ID "_x" this key ends in
// "news_pro_ext:autoshow_x", while lastShownNewsKey ends in "news_pro_x:last_shown_id".
QString PromotionDefaults::autoshowNewsKey() const
{
    return QStringLiteral("PROMO_MANAGER:news_pro_ext:autoshow") + m_subId;
}

QString PromotionDefaults::lastShownNewsKey() const
{
    return keysPrefix(newsKeysRoot()) + QStringLiteral("last_shown_id");
}

bool PromotionDefaults::isNeedAutoShowNews() const
{
    return m_defaults.boolForKey(autoshowNewsKey()).value_or(false);
}

void PromotionDefaults::setIsNeedAutoShowNews(bool value)
{
    // Removing the entry is enough to store false, since isNeedAutoShowNews reads a missing entry
    // as false.
    if (value)
        m_defaults.setBool(autoshowNewsKey(), true);
    else
        m_defaults.removeObjectForKey(autoshowNewsKey());
    m_defaults.synchronize();
}

bool PromotionDefaults::hasFreshCleanUpToolsBaseOnCurrentVersion(qint64 version, bool proVersion) const
{
    (void)proVersion; // both editions read the same catalogue
    const std::optional<qint64> read = m_defaults.integerForKey(lastReadedToolsVersionKey());
    // With 7 stored, version 8 is fresh, while 7 and 6 are not.
    return !read || *read < version;
}

void PromotionDefaults::setReadedCleanUpToolsVersion(qint64 version)
{
    m_defaults.setInteger(lastReadedToolsVersionKey(), version);
    m_defaults.synchronize();
}

qint64 PromotionDefaults::lastShownNewsId() const
{
    return m_defaults.integerForKey(lastShownNewsKey()).value_or(0);
}

void PromotionDefaults::setLastShownNewsId(qint64 id)
{
    m_defaults.setInteger(lastShownNewsKey(), id);
    m_defaults.synchronize();
}
