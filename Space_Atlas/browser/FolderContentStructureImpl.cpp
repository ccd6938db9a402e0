/*
 * Builds and orders the rows of one folder. update() walks the folder's children, reuses the rows
 * it already has and sorts them if the tree has not. Two stores work together: m_childrens is the
 * display order, and m_displayItemsCache finds a row by its tree item, so a row object survives a
 * change of place. The comparison helpers above the class code give the order for equal sizes.
 */
#include "Space_Atlas/browser/FolderContentStructureImpl.h"

#include "Space_Atlas/browser/OutlineListSubItem.h"

#include <algorithm>

namespace {

bool isListedChild(const FileSystemItem& child)
{
    return child.kind() != FileSystemItemKind::Special && !child.isCutItem();
}

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Compares the digit run starting at `i` in `a` with the one at `j` in `b` by value and
// moves both indexes past their runs.
int compareNumbers(const QString& a, qsizetype& i, const QString& b, qsizetype& j)
{
    // Skips leading zeros but keeps the last digit, so 007 becomes 7 and 000 becomes 0.
    while (i < a.size() - 1 && a[i] == QLatin1Char('0') && isAsciiDigit(a[i + 1]))
        ++i;
    while (j < b.size() - 1 && b[j] == QLatin1Char('0') && isAsciiDigit(b[j + 1]))
        ++j;
    qsizetype endA = i;
    while (endA < a.size() && isAsciiDigit(a[endA]))
        ++endA;
    qsizetype endB = j;
    while (endB < b.size() && isAsciiDigit(b[endB]))
        ++endB;
    int result = 0;
    // Without leading zeros the longer run is the bigger number, and runs of equal length compare
    // digit by digit. Nothing is converted to an integer, so long runs cannot overflow.
    if (endA - i != endB - j)
        result = endA - i < endB - j ? -1 : 1;
    else
        result = QStringView(a).sliced(i, endA - i).compare(QStringView(b).sliced(j, endB - j));
    // Moved on for equal runs too, since compareTitles() continues from here.
    i = endA;
    j = endB;
    return result;
}

// Titles compare case-insensitively, digit runs by their value, and with no locale, so the
// order is the same for every user.
int compareTitles(const QString& a, const QString& b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        // For file2 and file10 the four letters match, then 2 meets 10: one digit against two
        // gives -1, so file2 comes first.
        if (isAsciiDigit(a[i]) && isAsciiDigit(b[j])) {
            if (const int numbers = compareNumbers(a, i, b, j))
                return numbers;
            continue;
        }
        const char16_t foldedA = a[i].toCaseFolded().unicode();
        const char16_t foldedB = b[j].toCaseFolded().unicode();
        if (foldedA != foldedB)
            return foldedA < foldedB ? -1 : 1;
        ++i;
        ++j;
    }
    // When one title is used up, the one with text left comes later: file before file2. Titles
    // such as a01 and a1 end together and count as equal.
    const qsizetype restA = a.size() - i;
    const qsizetype restB = b.size() - j;
    return restA == restB ? 0 : (restA < restB ? -1 : 1);
}

} // namespace

FolderContentStructureImpl::FolderContentStructureImpl(
    std::optional<WeakReference<ListsCollection>> collection)
    : m_collection(std::move(collection))
{
}

void FolderContentStructureImpl::update(FileSystemItem* item)
{
    // The rows of the last update, while the same folder is shown: during a walk its children
    // only grow at the end, so most of them are found in place without a lookup.
    std::vector<OutlineListItemPtr> previous;
    // Another folder starts with an empty cache. The same folder keeps its cache and moves its old
    // rows to previous.
    if (item != m_item.get())
        m_displayItemsCache.clear();
    else
        previous.swap(m_childrens);
    m_item = item ? item->ref() : nullptr;
    m_childrens.clear();

    if (!item || !item->asFolder() || !item->hasChildrenArray())
        return;
    m_childrens.reserve(previous.size());
    std::size_t next = 0;
    for (FileSystemItem* child : item->childrenArray()) {
        if (!isListedChild(*child))
            continue;
        // next advances only on a match. With old rows A, B and children A, X, B, X goes through
        // displayItem() and B still matches. If A has left, nothing matches any more, but
        // displayItem() finds the same rows in the cache, only slower.
        if (next < previous.size() && previous[next]->systemItem().get() == child) {
            previous[next]->updateSize();
            m_childrens.push_back(std::move(previous[next++]));
        } else {
            m_childrens.push_back(displayItem(child));
        }
    }

    m_countOfUnscannedFiles = 0;
    m_countOfUnscannedFolders = 0;

    if (!item->isSorted() && m_childrens.size() <= maxSortedRowCount) {
        // A stable sort keeps rows of equal size and title in the tree's order, so they do not
        // swap places between refreshes.
        std::stable_sort(m_childrens.begin(), m_childrens.end(),
            [](const OutlineListItemPtr& a, const OutlineListItemPtr& b) { return rowComesBefore(*a, *b); });
    }
}

bool FolderContentStructureImpl::rowComesBefore(OutlineListItem& a, OutlineListItem& b)
{
    if (a.size() != b.size())
        return a.size() > b.size();
    return compareTitles(a.title(), b.title()) < 0;
}

std::size_t FolderContentStructureImpl::numberOfChildren(const OutlineListItem* parent) const
{
    return parent ? 0 : m_childrens.size();
}

const OutlineListItemPtr& FolderContentStructureImpl::child(std::size_t index, const OutlineListItem*) const
{
    // An index at or past the row count throws std::out_of_range.
    return m_childrens.at(index);
}

std::vector<OutlineListItemPtr> FolderContentStructureImpl::displayItems(
    const std::vector<FileSystemItem*>& items) const
{
    std::vector<OutlineListItemPtr> rows;
    for (FileSystemItem* item : items) {
        if (const auto found = m_displayItemsCache.find(item); found != m_displayItemsCache.end())
            rows.push_back(found->second);
    }
    return rows;
}

const OutlineListItemPtr& FolderContentStructureImpl::displayItem(FileSystemItem* item)
{
    if (const auto found = m_displayItemsCache.find(item); found != m_displayItemsCache.end()) {
        found->second->updateSize();
        return found->second;
    }
    auto row = std::make_shared<OutlineListSubItem>(item->ref(), m_collection);
    // References into an unordered_map survive later insertions, so the returned one holds until
    // the cache is cleared.
    return m_displayItemsCache.emplace(item, std::move(row)).first->second;
}
