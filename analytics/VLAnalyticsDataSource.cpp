/*
 * Gathers the facts about the installation that the senders put in their events. The machine
 * identifier is read from a file, stripped of dashes, rearranged and hashed once at construction;
 * names and versions come from the bundle on each call, with placeholder text where an entry is
 * absent.
 */
#include "analytics/VLAnalyticsDataSource.h"

#include <QCryptographicHash>
#include <QFile>

#include <pwd.h>
#include <unistd.h>

namespace {

constexpr int dataSourceIdentifierLength = 32;

// Position i of the disguised text takes character (7 i + 3) mod 32 of the identifier; 7 is
// prime to 32, so every character is used once.
QString dataSourceRearranged(const QString& identifier)
{
    QString result(dataSourceIdentifierLength, QLatin1Char(' '));
    // Positions 0, 1 and 4 take characters 3, 10 and 31; position 5 wraps, as 38 mod 32 is 6. The
    // identifier must have 32 characters, which disguise checks beforehand.
    for (int i = 0; i < dataSourceIdentifierLength; ++i)
        result[i] = identifier[(7 * i + 3) % dataSourceIdentifierLength];
    return result;
}

} // namespace

std::optional<QString> VLAnalyticsDataSource::readMachineId(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The read is capped at 256 bytes, and trimming removes the closing newline, which would
    // otherwise count towards the length and spoil the digest.
    const QString text = QString::fromLatin1(file.read(256)).trimmed();
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

QString VLAnalyticsDataSource::md5Text(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

std::optional<QString> VLAnalyticsDataSource::disguise(const std::optional<QString>& hardwareUUID)
{
    if (!hardwareUUID)
        return std::nullopt;
    QString identifier = *hardwareUUID;
    identifier.remove(QLatin1Char('-'));
    // A UUID of 36 characters with four dashes comes down to 32 and passes, as does an identifier
    // written without dashes.
    if (identifier.size() != dataSourceIdentifierLength)
        return std::nullopt;
    return md5Text(dataSourceRearranged(identifier));
}

// The defaults must not be null. Members are initialized in the order of their declaration: the
// disguised identifier is computed before hardwareUUID is moved, and the client ID is read before
// defaults is moved. Reordering the fields could make either read a moved-from value.
VLAnalyticsDataSource::VLAnalyticsDataSource(bool isTidySuite, std::optional<QString> googleTrackingID,
    bool sendEvents, std::optional<QString> eventsClientApiKey, std::optional<QString> subID, QString appName,
    std::shared_ptr<AnalyticsDefaults> defaults, Bundle bundle, std::optional<QString> hardwareUUID)
    : m_sendEvents(sendEvents)
    , m_isTidySuite(isTidySuite)
    , m_googleTrackingID(std::move(googleTrackingID))
    , m_disguisedHUUID(disguise(hardwareUUID))
    , m_eventsClientApiKey(std::move(eventsClientApiKey))
    , m_subID(std::move(subID))
    , m_appName(std::move(appName))
    , m_clientID(defaults->analyticsClientID())
    , m_hardwareUUID(std::move(hardwareUUID))
    , m_defaults(std::move(defaults))
    , m_bundle(std::move(bundle))
{
}

QString VLAnalyticsDataSource::bundleAppName() const
{
    return m_bundle.bundleName().value_or(QStringLiteral("App Name"));
}

QString VLAnalyticsDataSource::appVersion() const
{
    return m_bundle.shortVersionString().value_or(QStringLiteral("App Version"));
}

QString VLAnalyticsDataSource::appVersionWithBuild() const
{
    // With no build entry, version 2.3 becomes 2.3(build).
    return appVersion() + QLatin1Char('(') + m_bundle.bundleVersion().value_or(QStringLiteral("build"))
        + QLatin1Char(')');
}

QString VLAnalyticsDataSource::userID()
{
    // Uses the effective user, not the real one. The entry lies in storage that a later lookup may
    // overwrite, so the name is copied out at once.
    const passwd* entry = getpwuid(geteuid());
    if (!entry || !entry->pw_name || !*entry->pw_name)
        return QString();
    return md5Text(QString::fromLocal8Bit(entry->pw_name));
}
