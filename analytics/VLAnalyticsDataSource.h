#pragma once

#include "analytics/AnalyticsDefaults.h"
#include "analytics/LaunchOption.h"
#include "foundation/Bundle.h"

#include <QString>

#include <memory>
#include <optional>

// What the analytics senders know about the installation and the run. Everything but the
// way of starting is fixed at creation. The machine identifier is held in memory only and
// leaves the object only disguised.
class VLAnalyticsDataSource {
public:
    // The machine's identifier: the contents of /etc/machine-id, or none.
    static std::optional<QString> readMachineId(const QString& path = QStringLiteral("/etc/machine-id"));
    // The hex MD5 digest of the text's UTF-8 bytes.
    static QString md5Text(const QString& text);
    // The digest of the identifier without dashes, its 32 characters first put in this
    // program's own order; none unless exactly 32 characters remain.
    static std::optional<QString> disguise(const std::optional<QString>& hardwareUUID);

    VLAnalyticsDataSource(bool isTidySuite, std::optional<QString> googleTrackingID, bool sendEvents,
        std::optional<QString> eventsClientApiKey, std::optional<QString> subID, QString appName,
        std::shared_ptr<AnalyticsDefaults> defaults, Bundle bundle = Bundle::mainBundle(),
        std::optional<QString> hardwareUUID = readMachineId());

    bool sendEvents() const { return m_sendEvents; }
    bool isTidySuite() const { return m_isTidySuite; }
    const std::optional<QString>& googleTrackingID() const { return m_googleTrackingID; }
    const std::optional<QString>& disguisedHUUID() const { return m_disguisedHUUID; }
    const std::optional<QString>& eventsClientApiKey() const { return m_eventsClientApiKey; }
    const std::optional<QString>& subID() const { return m_subID; }
    const QString& appName() const { return m_appName; }
    std::optional<LaunchOption> launchOption() const { return m_launchOption; }
    void setLaunchOption(std::optional<LaunchOption> option) { m_launchOption = option; }
    const QString& protocolVersion() const { return m_protocolVersion; }
    const QString& clientID() const { return m_clientID; }
    AnalyticsDefaults& defaults() const { return *m_defaults; }
    const std::shared_ptr<AnalyticsDefaults>& sharedDefaults() const { return m_defaults; }

    QString bundleAppName() const;
    QString appVersion() const;
    // Short version and build without a blank: 2.3(245).
    QString appVersionWithBuild() const;
    // The digest of the login name; empty when there is none.
    static QString userID();
    // Builds are not signed by a team here.
    static std::optional<QString> teamIdentifier() { return std::nullopt; }

private:
    bool m_sendEvents = false;
    bool m_isTidySuite = false;
    std::optional<QString> m_googleTrackingID;
    std::optional<QString> m_disguisedHUUID;
    std::optional<QString> m_eventsClientApiKey;
    std::optional<QString> m_subID;
    QString m_appName;
    std::optional<LaunchOption> m_launchOption;
    QString m_protocolVersion = QStringLiteral("1");
    QString m_clientID;
    std::optional<QString> m_hardwareUUID;
    std::shared_ptr<AnalyticsDefaults> m_defaults;
    Bundle m_bundle;
};
