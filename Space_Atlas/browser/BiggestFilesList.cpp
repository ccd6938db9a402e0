/*
 * Keeps two lists of files, the one shown and the one a walk is filling, each with the root it was
 * made for. While both roots are the same folder, showItem() lets both names point at one object,
 * so the walk's insertions reach the shown list without copying. A walk runs from InitScanning()
 * through offered files to StopScanning(), and its refreshes are queued on the scheduler one at a
 * time. Equal roots are taken as the sign of a shared object, so a root and its list are set and
 * dropped together.
 */
#include "Space_Atlas/browser/BiggestFilesList.h"

#include "Space_Atlas/scan/BiggestFilesCapacity.h"
#include "Space_Atlas/scan/BiggestFilesRanking.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "foundation/Scheduler.h"

#include <algorithm>

BiggestFilesList::BiggestFilesList(Scheduler* scheduler)
    : m_scheduler(scheduler)
{
}

BiggestFilesList::~BiggestFilesList()
{
    // If both names share one object, the first call leaves it alone and the second, finding no
    // display root any more, empties it.
    cleanDisplayList();
    cleanScanningList();
}

void BiggestFilesList::setListener(std::optional<WeakReference<BiggestFilesListListener>> listener)
{
    m_listener = std::move(listener);
}

std::shared_ptr<BiggestFilesListListener> BiggestFilesList::listener() const
{
    return m_listener ? m_listener->lock() : nullptr;
}

Scheduler& BiggestFilesList::scheduler() const
{
    return m_scheduler ? *m_scheduler : Scheduler::mainQueue();
}

void BiggestFilesList::cleanDisplayList()
{
    // The model may still hold this object, so emptying it releases the items now instead of when
    // the model takes another list. It is spared while the walk's list is the same object.
    if (m_displayFiles && !(m_scanningRoot && m_displayRoot == m_scanningRoot))
        m_displayFiles->clear();
    m_displayFiles.reset();
    m_displayRoot.reset();
}

void BiggestFilesList::cleanScanningList()
{
    // When a walk ends with its root on show, the object lives on as the shown list, entries
    // included.
    if (m_scanningFiles && !(m_displayRoot && m_displayRoot == m_scanningRoot))
        m_scanningFiles->clear();
    m_scanningFiles.reset();
    m_scanningRoot.reset();
}

bool BiggestFilesList::isDisplayScanning() const
{
    return m_displayRoot && m_displayRoot == m_scanningRoot;
}

bool BiggestFilesList::isInList(int row) const
{
    return m_displayFiles && row >= 0 && std::size_t(row) < m_displayFiles->size();
}

ItemRef BiggestFilesList::itemAt(int row) const
{
    return isInList(row) ? (*m_displayFiles)[std::size_t(row)] : nullptr;
}

int BiggestFilesList::rowOf(const ItemRef& item) const
{
    if (!m_displayFiles || !item)
        return -1;
    const auto found = std::find(m_displayFiles->begin(), m_displayFiles->end(), item);
    return found == m_displayFiles->end() ? -1 : int(found - m_displayFiles->begin());
}

// MARK: the walk's feed

void BiggestFilesList::InitScanning(const std::shared_ptr<FolderSystemItem>& root)
{
    cleanScanningList();
    m_scanningRoot = root;
    m_scanningFiles = std::make_shared<BiggestFilesArray>();
}

std::int64_t BiggestFilesList::getThresholdforScan()
{
    // Zero while there is room. Once the list is full this is the size of its last entry, the
    // smallest, since the biggest come first.
    if (!m_scanningFiles || m_scanningFiles->size() < maxBiggestFiles)
        return 0;
    return m_scanningFiles->empty() ? 0 : m_scanningFiles->back()->gettotalsize();
}

bool BiggestFilesList::tryAddtoScanArray(FileSystemItem* item, std::int64_t, bool bCheckforExist)
{
    if (!item || !m_scanningFiles)
        return false;
    // Told before the insertion, and even if the ranking then turns the file down, because
    // afterwards entries and table rows may no longer match.
    if (const std::shared_ptr<BiggestFilesListListener> told = listener())
        told->biggestFilesListWillChange();
    return bCheckforExist ? BiggestFilesRanking::insert2BiggestFilesArrayWithCheck_Added(*item, *m_scanningFiles)
                          : BiggestFilesRanking::insert2BiggestFilesArray(*item, *m_scanningFiles);
}

void BiggestFilesList::tryUpdateTableByScanning()
{
    const std::shared_ptr<BiggestFilesListListener> told = listener();
    if (!told || !told->biggestFilesListIsShown() || m_waitUpdate)
        return;
    // Raised until the queued refresh has run, so a thousand calls before then still make one
    // reload.
    m_waitUpdate = true;
    // A weak reference lets the list go while a refresh is queued; the refresh then does nothing.
    const std::weak_ptr<BiggestFilesList> guard = weak_from_this();
    scheduler().async([guard] {
        if (const std::shared_ptr<BiggestFilesList> list = guard.lock())
            list->doUpdateTableByScanning();
    });
}

void BiggestFilesList::doUpdateTableByScanning()
{
    // Checked again here, because another item may have been shown since the refresh was queued.
    if (isDisplayScanning()) {
        if (const std::shared_ptr<BiggestFilesListListener> told = listener())
            told->biggestFilesListDidChange();
    }
    // Lowered even if nobody was told; otherwise no further refresh would be queued.
    m_waitUpdate = false;
}

void BiggestFilesList::StopScanning()
{
    // Comes before the listener is told, so isDisplayScanning() is already false when the owner
    // reacts.
    cleanScanningList();
    if (const std::shared_ptr<BiggestFilesListListener> told = listener())
        told->biggestFilesListDidStopScanning();
}

// MARK: showing

BiggestFilesList::Change BiggestFilesList::showItem(FolderSystemItem* item)
{
    if (item == m_displayRoot.get()) {
        // A list the walk is still filling must not be refilled from the tree, so the same root is
        // left as it is.
        if (!item || isDisplayScanning())
            return Change::none;
        if (!m_displayFiles)
            m_displayFiles = std::make_shared<BiggestFilesArray>();
        // Emptied and filled in place, so that a model holding this object needs only a reset.
        m_displayFiles->clear();
        BiggestFilesRanking::fillBiggestFilesArray(*item, *m_displayFiles);
        return Change::refilled;
    }
    cleanDisplayList();
    if (item) {
        m_displayRoot = std::static_pointer_cast<FolderSystemItem>(item->ref());
        if (m_displayRoot == m_scanningRoot) {
            // Shares the walk's object rather than copying it, so later finds appear at the next
            // reload.
            m_displayFiles = m_scanningFiles;
        } else {
            m_displayFiles = std::make_shared<BiggestFilesArray>();
            BiggestFilesRanking::fillBiggestFilesArray(*item, *m_displayFiles);
        }
    }
    return Change::replaced;
}
