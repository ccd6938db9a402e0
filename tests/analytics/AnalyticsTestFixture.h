/*
 * Shared support for the analytics tests: a defaults object over a temporary store with a settable
 * clock, a maker of data sources with fixed identity values, and an events client that keeps what
 * it is given. Data sources made from one fixture share its defaults, so a change to consent or
 * counts shows in all of them.
 */
#pragma once

#include "analytics/AnalyticsDefaults.h"
#include "analytics/AnalyticsEventsClient.h"
#include "analytics/VLAnalyticsDataSource.h"
#include "platform/UserDefaults.h"

#include <QTemporaryDir>
#include <QUrl>

#include <memory>

// A temporary defaults store with a hand-set clock, and a data source over it.
struct AnalyticsTestFixture {
    QTemporaryDir folder;
    platform::UserDefaults store { folder.filePath("defaults.json") };
    double now = 1'700'000'000;
    // The clock lambda holds this, so the fixture must stay in place and outlive the data sources
    // that share these defaults.
    std::shared_ptr<AnalyticsDefaults> defaults
        = std::make_shared<AnalyticsDefaults>(store, [this] { return now; });

    static Bundle bundle()
    {
        return Bundle(QVariantMap { { "CFBundleName", "Space Atlas" },
            { "CFBundleShortVersionString", "2.3" }, { "CFBundleVersion", "245" } });
    }

    std::shared_ptr<VLAnalyticsDataSource> dataSource(bool sendEvents,
        std::optional<QString> trackingId = QString("UA-1234567-8"),
        std::optional<QString> eventsKey = QString("k"))
    {
        return std::make_shared<VLAnalyticsDataSource>(false, trackingId, sendEvents, eventsKey, std::nullopt,
            "VolumeCartographer", defaults, bundle(), QString("0123456789abcdef0123456789abcdef"));
    }
};

// Stores the key and each event instead of sending them; the session setting is ignored.
struct RecordingEventsClient : AnalyticsEventsClient {
    struct Logged {
        QString name;
        QMap<QString, QString> properties;
    };
    QList<Logged> logged;
    QString key;
    void setTrackingSessionEvents(bool) override { }
    void initialize(const QString& apiKey) override { key = apiKey; }
    void logEvent(const QString& name, const QMap<QString, QString>& properties) override
    {
        logged.append({ name, properties });
    }
};
