#pragma once

#include "platform/SteadyClock.h"

#include <QStringList>
#include <QUrl>

#include <memory>
#include <mutex>

// Collects log lines in memory and writes the whole log to one file a second after the
// first line that no save has taken yet, atomically and off the caller's thread. Each
// save replaces the file with every line since the logger was made. The second is measured
// by `clock`.
class VLLogger : public std::enable_shared_from_this<VLLogger> {
    struct Private { };

public:
    using Clock = std::shared_ptr<const platform::SteadyClock>;

    // With `includingDate` each line starts with the UTC time, as "2024-05-01 09:30:00 +0000, ".
    static std::shared_ptr<VLLogger> create(
        QUrl logURL, bool includingDate = true, Clock clock = platform::SteadyClock::system());
    VLLogger(Private, QUrl logURL, bool includingDate, Clock clock);

    const QUrl& logURL() const { return m_logURL; }
    bool includingDate() const { return m_includingDate; }

    // Any thread; never waits for the disk.
    void addWithMessage(const QString& message);

private:
    void scheduleSave();
    void save();

    const QUrl m_logURL;
    const bool m_includingDate;
    const Clock m_clock;
    QStringList m_messages;
    std::mutex m_lock;
    bool m_needSave = false;
};
