/*
 * Builds the date rows and the hidden note for items, or for one path, in a single pass on the
 * calling thread. The constructor collects full paths while counting hidden items and folders,
 * reads the dates through QFileInfo and adds the note last. forPath goes the same way but judges
 * hiddenness from names beginning with a dot. Items that cannot be read add no dates, yet the
 * three rows stay.
 */
#include "Space_Atlas/browser/PreviewPatemetersList.h"

#include "Space_Atlas/browser/DateRangeText.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/texts/PreviewLocalizable.h"

#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace {

// birthTime() is invalid where the file system gives none; an invalid date must stay out of the
// sorted range.
void addIfValid(std::vector<QDateTime>& dates, const QDateTime& date)
{
    if (date.isValid())
        dates.push_back(date);
}

// The list must not be empty, because front() is used. Two files with one hidden are not all
// hidden, so the note then depends on the first item's parent and is absent when that parent's
// isTopHiddenFlag() is false.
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

PreviewPatemetersList::PreviewPatemetersList(const std::vector<ItemRef>& items)
{
    if (items.empty())
        return;
    QStringList paths;
    std::size_t hidden = 0;
    std::size_t folders = 0;
    for (const ItemRef& item : items) {
        paths << item->fullPath();
        if (item->isHiddenFlag())
            ++hidden;
        if (item->isDir() && !item->isPack())
            ++folders;
    }
    addDateRows(paths);
    if (const std::optional<QString> note = hiddenNote(items, hidden, folders))
        m_displayItems.push_back(PreviewParameter::tag(*note));
}

PreviewPatemetersList PreviewPatemetersList::forPath(const QString& path)
{
    PreviewPatemetersList list;
    list.addDateRows({ path });
    QStringList components = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // The name is taken off first, so /a/.b/c tests a and .b as folders, while /a/.b is itself
    // hidden and the folder test no longer matters.
    const bool hidden = !components.isEmpty() && components.takeLast().startsWith(QLatin1Char('.'));
    const bool inHiddenFolder = std::any_of(components.cbegin(), components.cend(),
        [](const QString& component) { return component.startsWith(QLatin1Char('.')); });
    if (hidden)
        list.m_displayItems.push_back(PreviewParameter::tag(PreviewLocalizable::fileisHidden()));
    else if (inHiddenFolder)
        list.m_displayItems.push_back(PreviewParameter::tag(PreviewLocalizable::fileInHiddenFolder()));
    return list;
}

void PreviewPatemetersList::addDateRows(const QStringList& paths)
{
    std::vector<QDateTime> created;
    std::vector<QDateTime> modified;
    std::vector<QDateTime> changed;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        // exists() follows links and is false for a dangling one; isSymLink() still lets it in.
        if (info.exists() || info.isSymLink()) {
            addIfValid(created, info.birthTime());
            addIfValid(modified, info.lastModified());
            addIfValid(changed, info.metadataChangeTime());
        }
    }
    // Dates arrive in item order, so each list is sorted to put its earliest first and its latest
    // last.
    for (auto* dates : { &created, &modified, &changed })
        std::sort(dates->begin(), dates->end());

    m_displayItems.push_back(
        PreviewParameter::string(PreviewLocalizable::createdPrameterName(), DateRangeText::text(created)));
    m_displayItems.push_back(
        PreviewParameter::string(PreviewLocalizable::modifiedPrameterName(), DateRangeText::text(modified)));
    m_displayItems.push_back(
        PreviewParameter::string(PreviewLocalizable::lastOpenedPrameterName(), DateRangeText::text(changed)));
}
