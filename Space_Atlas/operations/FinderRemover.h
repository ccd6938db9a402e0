#pragma once

#include "Space_Atlas/operations/FinderRemoveDataInfo.h"

#include <QByteArrayList>

#include <memory>
#include <vector>

class BashScript;
class BashTasksManager;
class FinderRemoverItem;
class FinderRemoverListener;
struct BashTaskExecutionResult;

// Removes pre-checked items with administrator rights: one script, run once through the task
// manager's elevator, then a look at the file system decides which items are gone. A remover
// serves one run: items are added before start(), and start() works once.
class FinderRemover : public std::enable_shared_from_this<FinderRemover> {
public:
    // Both held weakly; without a manager the shared one runs the script.
    FinderRemover(
        std::weak_ptr<FinderRemoverListener> listener, std::weak_ptr<BashTasksManager> manager = {});
    virtual ~FinderRemover() = default;

    // False, adding nothing, once the remover has started.
    bool addItem(std::shared_ptr<FinderRemoverItem> item);
    bool addItems(const std::vector<std::shared_ptr<FinderRemoverItem>>& items);
    // False when the remover was already used; else starts the script (on any thread) and
    // answers true. The outcome arrives through the listener, on the main thread.
    bool start();

    bool isUsed() const { return m_isUsed; }
    const std::vector<std::shared_ptr<FinderRemoverItem>>& sourceItems() const { return m_sourceItems; }
    // The items found not removed, after the run.
    const std::vector<std::shared_ptr<FinderRemoverItem>>& removeErrors() const { return m_removeErrors; }

protected:
    // The script for the paths of the items that were found at start, one per item in order.
    virtual std::shared_ptr<const BashScript> makeScript(const QByteArrayList& paths) const = 0;

private:
    void taskDidFinish(const BashTaskExecutionResult& result);

    bool m_isUsed = false;
    std::weak_ptr<FinderRemoverListener> m_listener;
    std::weak_ptr<BashTasksManager> m_manager;
    bool m_hasManager = false;
    std::vector<std::shared_ptr<FinderRemoverItem>> m_sourceItems;
    std::vector<FinderRemoveDataInfo> m_removeDataInfos;
    std::vector<std::shared_ptr<FinderRemoverItem>> m_removeErrors;
};
