#pragma once

#include "Space_Atlas/operations/OperationError.h"
#include "Space_Atlas/operations/OperationPerformer.h"
#include "Space_Atlas/operations/UnifiedRemovedInfoCheckListener.h"
#include "platform/Trash.h"

#include <QByteArrayList>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class OperationCountProgressTask;
class OperationScheduler;
class PerformerProgress;
class PrivilegedRemover;

// Moves the items to the Trash, four at a time. An item that already succeeded in an earlier
// run is left alone; an item whose file is gone counts as removed. Progress: one count step
// per item and one for the final step (share 0.6) and a 2-second timer share (0.4); the
// completion report comes half a second after both are full, exactly once.
//
// In the site edition the failed items go to the privileged remover before the run ends.
class RemovePerformer : public OperationPerformer,
                        public UnifiedRemovedInfoCheckListener,
                        public std::enable_shared_from_this<RemovePerformer> {
public:
    using Trasher = std::function<platform::Trash::Result(const QByteArray& path)>;

    // `destinationFolder` is the user's Trash folder; `privilegedRemover` is given only in
    // the site edition.
    static std::shared_ptr<RemovePerformer> create(QUrl destinationFolder,
        std::shared_ptr<PrivilegedRemover> privilegedRemover = nullptr,
        std::shared_ptr<OperationScheduler> scheduler = nullptr, Trasher trasher = nullptr);
    ~RemovePerformer() override;

    void performWithItems(std::vector<std::shared_ptr<OperationItem>> items,
        std::weak_ptr<OperationPerformerListener> listener) override;
    std::weak_ptr<OperationPerformerListener> listener() const override;
    void setListener(std::weak_ptr<OperationPerformerListener> listener) override;
    QUrl destinationFolder() const override { return m_destinationFolder; }

    // From the privileged remover: these items are gone from their place.
    void onRemovedInfosChecked(const std::vector<RemovedInfo>& infos) override;
    void onUserNotGrantedControlToFinder(const OperationError& error);

    // The error recorded for an item whose move to the Trash failed.
    static OperationError mountPointError(const QByteArray& path, const QByteArray& mountPoint);
    static OperationError trashError(const QByteArray& path, const platform::Trash::Result& result);

private:
    RemovePerformer(QUrl destinationFolder, std::shared_ptr<PrivilegedRemover> privilegedRemover,
        std::shared_ptr<OperationScheduler> scheduler, Trasher trasher);

    void removeItem(const std::shared_ptr<OperationItem>& item);
    void finishRemoving();
    void itemFinished();

    const QUrl m_destinationFolder;
    const std::shared_ptr<PrivilegedRemover> m_privilegedRemover;
    const Trasher m_trasher;
    mutable std::mutex m_sync;
    std::atomic<bool> m_started { false };
    std::weak_ptr<OperationPerformerListener> m_listener;
    QByteArrayList m_removedPaths;
    std::vector<std::shared_ptr<OperationItem>> m_failed;
    std::vector<std::shared_ptr<OperationItem>> m_items;
    std::atomic<std::size_t> m_remaining { 0 };
    const std::shared_ptr<OperationCountProgressTask> m_generalProgressTask;
    const std::shared_ptr<PerformerProgress> m_progress;
};
