#pragma once

#include <QString>

namespace platform {
class UserDefaults;
}

// The news and tools-catalogue state in the user defaults. The news keys carry the
// distribution sub-ID (empty when there is none).
class PromotionDefaults {
public:
    PromotionDefaults(platform::UserDefaults& defaults, QString subId);

    static QString toolsKeysRoot() { return QStringLiteral("gear_loft_pro"); }
    QString newsKeysRoot() const { return QStringLiteral("news_pro") + m_subId; }
    // "PROMO_MANAGER:<root>:", the prefix of a downloader's own keys.
    static QString keysPrefix(const QString& keysRoot);
    static QString keyOf(const QString& key, const QString& type) { return key + type; }
    static QString lastReadedToolsVersionKey();
    QString autoshowNewsKey() const;
    // The newest announcement already shown, kept below the news prefix.
    QString lastShownNewsKey() const;

    bool isNeedAutoShowNews() const;
    // No removes the entry. Written at once.
    void setIsNeedAutoShowNews(bool value);
    // Yes when nothing was read yet, the stored value is not an integer, or it is older.
    bool hasFreshCleanUpToolsBaseOnCurrentVersion(qint64 version, bool proVersion) const;
    void setReadedCleanUpToolsVersion(qint64 version);
    qint64 lastShownNewsId() const;
    void setLastShownNewsId(qint64 id);

private:
    platform::UserDefaults& m_defaults;
    QString m_subId;
};
