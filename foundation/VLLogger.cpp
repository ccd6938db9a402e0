#include "foundation/VLLogger.h"

#include "platform/AtomicFile.h"
#include "platform/SerialQueue.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <chrono>
#include <optional>

namespace {

constexpr std::chrono::seconds saveDelay { 1 };

// One queue for every logger keeps the saves of each logger in order, so the file always
// ends up with the newest copy. Saves are queued in the order of their due times.
platform::SerialQueue& saveQueue()
{
    static platform::SerialQueue queue("VLLogger_bg");
    return queue;
}

} // namespace

std::shared_ptr<VLLogger> VLLogger::create(QUrl logURL, bool includingDate, Clock clock)
{
    return std::make_shared<VLLogger>(Private {}, std::move(logURL), includingDate, std::move(clock));
}

VLLogger::VLLogger(Private, QUrl logURL, bool includingDate, Clock clock)
    : m_logURL(std::move(logURL))
    , m_includingDate(includingDate)
    , m_clock(std::move(clock))
{
}

void VLLogger::addWithMessage(const QString& message)
{
    QString line = message;
    if (m_includingDate)
        line = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
            + QStringLiteral(" +0000, ") + message;

    bool firstUnsaved = false;
    {
        std::lock_guard guard(m_lock);
        m_messages.append(line);
        firstUnsaved = !m_needSave;
        m_needSave = true;
    }
    // Lines added while a save is pending ride along with it.
    if (firstUnsaved)
        scheduleSave();
}

void VLLogger::scheduleSave()
{
    const auto due = m_clock->now() + saveDelay;
    saveQueue().async([self = shared_from_this(), due] {
        self->m_clock->sleepUntil(due);
        self->save();
    });
}

void VLLogger::save()
{
    std::optional<QStringList> lines;
    {
        std::lock_guard guard(m_lock);
        if (m_needSave) {
            m_needSave = false;
            lines = m_messages;
        }
    }

    // Failures are dropped: the lines stay in memory for the next save.
    const QString filePath = m_logURL.toLocalFile();
    const QString folder = QFileInfo(filePath).absolutePath();
    if (!QFileInfo::exists(folder))
        QDir().mkpath(folder);
    if (!lines || filePath.isEmpty())
        return;
    // A failed write leaves the previous log whole.
    platform::AtomicFile::write(filePath, lines->join(u'\n').toUtf8());
}
