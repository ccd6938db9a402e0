#pragma once

#include "Space_Atlas/browser/BiggestFilesListListener.h"
#include "Space_Atlas/scan/BiggestFilesScanList.h"
#include "Space_Atlas/scan/FileSystemItem.h"
#include "foundation/WeakReference.h"

#include <cstdint>
#include <memory>
#include <optional>

class FolderSystemItem;
class Scheduler;

// The biggest files under the item the user looks at, biggest first, at most
// maxBiggestFiles entries. While a walk runs, its linking passes offer each new file to a
// list of the walk's own, which is the list shown while the walk's root is displayed, and
// its owner is told at most once per turn of the event loop; any other item, and the walk's
// root after the walk, is listed from the tree. Lists hold their items (and so the tree)
// strongly. Main thread only; owned by a shared_ptr.
class BiggestFilesList : public BiggestFilesScanList, public std::enable_shared_from_this<BiggestFilesList> {
public:
    // What showing an item did to the list shown.
    enum class Change { none, refilled, replaced };

    // `scheduler`: where the coalesced refreshes run; the main queue when null.
    explicit BiggestFilesList(Scheduler* scheduler = nullptr);
    ~BiggestFilesList() override;

    void setListener(std::optional<WeakReference<BiggestFilesListListener>> listener);

    // The walk's feed.
    void InitScanning(const std::shared_ptr<FolderSystemItem>& root) override;
    std::int64_t getThresholdforScan() override;
    bool tryAddtoScanArray(FileSystemItem* item, std::int64_t threshold, bool bCheckforExist) override;
    void tryUpdateTableByScanning() override;
    void StopScanning() override;
    // Whether the list shown is the walk's own.
    bool isDisplayScanning() const;

    // Lists an item (null: nothing). The same item again is listed anew from the tree into
    // the same list object, unless the walk still fills it.
    Change showItem(FolderSystemItem* item);

    const std::shared_ptr<BiggestFilesArray>& files() const { return m_displayFiles; }
    const BiggestFilesArray* displayFiles() const { return m_displayFiles.get(); }
    FolderSystemItem* displayRoot() const { return m_displayRoot.get(); }
    bool hasItems() const { return m_displayFiles && !m_displayFiles->empty(); }
    bool isInList(int row) const;
    // The item of a row, null outside the list.
    ItemRef itemAt(int row) const;
    // The row of an item, -1 when it is not listed.
    int rowOf(const ItemRef& item) const;

private:
    Scheduler& scheduler() const;
    std::shared_ptr<BiggestFilesListListener> listener() const;
    void doUpdateTableByScanning();
    // Drops a list; its object is emptied only when the other list does not share it.
    void cleanDisplayList();
    void cleanScanningList();

    Scheduler* m_scheduler;
    std::optional<WeakReference<BiggestFilesListListener>> m_listener;
    std::shared_ptr<BiggestFilesArray> m_displayFiles;
    std::shared_ptr<FolderSystemItem> m_displayRoot;
    std::shared_ptr<BiggestFilesArray> m_scanningFiles;
    std::shared_ptr<FolderSystemItem> m_scanningRoot;
    bool m_waitUpdate = false;
};
