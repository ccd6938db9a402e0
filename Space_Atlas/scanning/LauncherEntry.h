#pragma once

#include "Space_Atlas/scanning/DockProgressSink.h"

#include <QDBusConnection>
#include <QString>

// The launcher's progress bar over the application's icon: the LauncherEntry "Update"
// signal on the session bus, which docks and task bars match to the installed
// "space-atlas.desktop". A repeat of the last state sends nothing.
class LauncherEntry : public DockProgressSink {
public:
    static inline const QString kInterface = QStringLiteral("com.canonical.Unity.LauncherEntry");
    static inline const QString kSignal = QStringLiteral("Update");
    static inline const QString kPath = QStringLiteral("/com/velmora/SpaceAtlas/LauncherEntry");
    static inline const QString kApplicationUri = QStringLiteral("application://space-atlas.desktop");

    explicit LauncherEntry(QDBusConnection connection = QDBusConnection::sessionBus());

    void showProgress(std::optional<double> fraction) override;

private:
    QDBusConnection m_connection;
    bool m_sentOnce = false;
    std::optional<double> m_lastSent;
};
