/*
 * Builds the date rows and the hidden note for a set of items in two stages. sourcesOf walks the
 * items once and keeps their locations and the note, so the stage that reads the disk needs no
 * items. The constructor from Sources then reads the times, while whileReading gives the same rows
 * with blank dates for the meantime. forPath does both for one bare path and judges hiddenness
 * from the names in it. The date rows come before the note, and empty sources give no rows.
 */
#include "Space_Atlas/browser/PreviewParametersList.h"

#include "Space_Atlas/browser/DateRangeText.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/texts/PreviewLocalizable.h"

#include <QDateTime>
#include <QFile>

#include <algorithm>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>

namespace {

// The earliest and the latest of many times, kept as milliseconds: only the two that are
// shown become dates (each conversion reads the time zone).
class DateSpan {
public:
    void add(const struct statx_timestamp& stamp)
    {
        // 12 s and 345678901 ns give 12345 ms. Before 1970 the nanoseconds still count forward, so
        // -1 s and 500000000 ns give -500 ms.
        const qint64 milliseconds = stamp.tv_sec * 1000 + stamp.tv_nsec / 1000000;
        m_first = std::min(m_first.value_or(milliseconds), milliseconds);
        m_last = std::max(m_last.value_or(milliseconds), milliseconds);
    }
    // The earliest and the latest date, in order; one when they are the same, none when empty.
    std::vector<QDateTime> dates() const
    {
        std::vector<QDateTime> dates;
        if (m_first)
            dates.push_back(QDateTime::fromMSecsSinceEpoch(*m_first));
        // Stamps within the same millisecond compare equal here and give one date.
        if (m_last && m_last != m_first)
            dates.push_back(QDateTime::fromMSecsSinceEpoch(*m_last));
        return dates;
    }

private:
    // Both are empty until the first add and are set together from then on.
    std::optional<qint64> m_first;
    std::optional<qint64> m_last;
};

// Needs at least one item: an empty list would pass 0 == 0 as all hidden, and front() below needs
// an element. The text follows the number of folders, so three hidden items with one folder among
// them get the items text.
std::optional<QString> hiddenNote(const std::vector<ItemRef>& items, std::size_t hidden, std::size_t folders)
{
    const std::size_t count = items.size();
    if (hidden == count) {
        if (count == 1)
            return PreviewLocalizable::fileisHidden();
        if (folders == count)
            return PreviewLocalizable::foldersAreHidden();
        if (folders == 0)
            return PreviewLocalizable::filesAreHidden();
        return PreviewLocalizable::itemsAreHidden();
    }
    // Reached when at least one item is not hidden. Only the first item's parent is asked, so a
    // selection from several folders follows the first one's.
    const FolderSystemItem* parent = items.front()->getParent();
    if (!parent || !parent->isTopHiddenFlag())
        return std::nullopt;
    if (count == 1)
        return PreviewLocalizable::fileInHiddenFolder();
    if (folders == count)
        return PreviewLocalizable::foldersInHiddenFolder();
    if (folders == 0)
        return PreviewLocalizable::filesInHiddenFolder();
    return PreviewLocalizable::itemsInHiddenFolder();
}

} // namespace

PreviewParametersList::PreviewParametersList(const std::vector<ItemRef>& items)
    : PreviewParametersList(sourcesOf(items))
{
}

PreviewParametersList::PreviewParametersList(const Sources& sources)
{
    if (sources.locations.isEmpty())
        return;
    addDateRows(sources.locations);
    addNote(sources.note);
}

PreviewParametersList::Sources PreviewParametersList::sourcesOf(const std::vector<ItemRef>& items)
{
    Sources sources;
    if (items.empty())
        return sources;
    std::size_t hidden = 0;
    std::size_t folders = 0;
    for (const ItemRef& item : items) {
        sources.locations.add(*item);
        if (item->isHiddenFlag())
            ++hidden;
        // A directory that is a pack counts as a file in the choice of note.
        if (item->isDir() && !item->isPack())
            ++folders;
    }
    sources.note = hiddenNote(items, hidden, folders);
    return sources;
}

PreviewParametersList PreviewParametersList::whileReading(const Sources& sources)
{
    PreviewParametersList list;
    if (sources.locations.isEmpty())
        return list;
    list.addDateRows(sources.locations, false);
    list.addNote(sources.note);
    return list;
}

void PreviewParametersList::addNote(const std::optional<QString>& note)
{
    if (note)
        m_displayItems.push_back(PreviewParameter::tag(*note));
}

PreviewParametersList PreviewParametersList::forPath(const QByteArray& path)
{
    PreviewParametersList list;
    PreviewItemLocations location;
    location.addPath(path);
    list.addDateRows(location);
    QByteArrayList components = path.split('/');
    components.removeAll(QByteArray());
    const bool hidden = !components.isEmpty() && components.takeLast().startsWith('.');
    const bool inHiddenFolder = std::any_of(components.cbegin(), components.cend(),
        [](const QByteArray& component) { return component.startsWith('.'); });
    if (hidden)
        list.m_displayItems.push_back(PreviewParameter::tag(PreviewLocalizable::fileisHidden()));
    else if (inHiddenFolder)
        list.m_displayItems.push_back(PreviewParameter::tag(PreviewLocalizable::fileInHiddenFolder()));
    return list;
}

void PreviewParametersList::addDateRows(const PreviewItemLocations& locations, bool read)
{
    if (!read) {
        for (const QString& name : { PreviewLocalizable::createdParameterName(),
                 PreviewLocalizable::modifiedParameterName(), PreviewLocalizable::lastOpenedParameterName() })
            m_displayItems.push_back(PreviewParameter::date(name, QString(), QString()));
        return;
    }
    DateSpan created;
    DateSpan modified;
    DateSpan changed;
    locations.statEach(STATX_BTIME | STATX_MTIME | STATX_CTIME, [&](const struct statx& info) {
        // Not every file system reports a creation time; the zeroed field would otherwise count as
        // 1970 and become the earliest date.
        if (info.stx_mask & STATX_BTIME)
            created.add(info.stx_btime);
        modified.add(info.stx_mtime);
        changed.add(info.stx_ctime);
    });
    const auto dateRow = [](const QString& name, const DateSpan& span) {
        const std::vector<QDateTime> dates = span.dates();
        return PreviewParameter::date(name, DateRangeText::text(dates), DateRangeText::compactText(dates));
    };
    m_displayItems.push_back(dateRow(PreviewLocalizable::createdParameterName(), created));
    m_displayItems.push_back(dateRow(PreviewLocalizable::modifiedParameterName(), modified));
    m_displayItems.push_back(dateRow(PreviewLocalizable::lastOpenedParameterName(), changed));
}
