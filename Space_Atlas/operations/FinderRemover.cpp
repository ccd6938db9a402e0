#include "Space_Atlas/operations/FinderRemover.h"

#include "Space_Atlas/operations/FinderRemoverItem.h"
#include "Space_Atlas/operations/FinderRemoverListener.h"
#include "Space_Atlas/tasks/BashTaskFactory.h"
#include "Space_Atlas/tasks/BashTasksManager.h"

FinderRemover::FinderRemover(
    std::weak_ptr<FinderRemoverListener> listener, std::weak_ptr<BashTasksManager> manager)
    : m_listener(std::move(listener))
    , m_manager(std::move(manager))
    , m_hasManager(!m_manager.expired())
{
}

bool FinderRemover::addItem(std::shared_ptr<FinderRemoverItem> item)
{
    if (m_isUsed)
        return false;
    m_sourceItems.push_back(std::move(item));
    return true;
}

bool FinderRemover::addItems(const std::vector<std::shared_ptr<FinderRemoverItem>>& items)
{
    if (m_isUsed)
        return false;
    m_sourceItems.insert(m_sourceItems.end(), items.begin(), items.end());
    return true;
}

bool FinderRemover::start()
{
    if (m_isUsed)
        return false;
    m_isUsed = true;
    QByteArrayList paths;
    for (const std::shared_ptr<FinderRemoverItem>& item : m_sourceItems) {
        // An item already gone before the run is never reported as removed by it.
        if (std::optional<FinderRemoveDataInfo> info = FinderRemoveDataInfo::buildUsing(item)) {
            paths.append(info->path());
            m_removeDataInfos.push_back(std::move(*info));
        } else {
            m_removeErrors.push_back(item);
        }
    }
    BashTaskFactory factory(makeScript(paths));
    // The run keeps its remover alive until the result has been looked at.
    factory.completion
        = [self = shared_from_this()](const BashTaskExecutionResult& result) { self->taskDidFinish(result); };
    if (!m_hasManager) {
        factory.startTask();
    } else if (const std::shared_ptr<BashTasksManager> manager = m_manager.lock()) {
        factory.startTask(manager);
    } else {
        // The manager is gone: the script cannot run, and the items are looked at as they are.
        BashTaskExecutionResult notRun;
        taskDidFinish(notRun);
    }
    return true;
}

void FinderRemover::taskDidFinish(const BashTaskExecutionResult& result)
{
    if (!result.taskPerformed) {
        if (const std::shared_ptr<FinderRemoverListener> listener = m_listener.lock())
            listener->onUserWasNotAllowedExecuteRemover(*this);
    }
    // Whatever the script said, only the file system tells what is gone.
    std::vector<std::shared_ptr<FinderRemoverItem>> removed;
    for (const FinderRemoveDataInfo& info : m_removeDataInfos) {
        if (info.isGone())
            removed.push_back(info.item());
        else
            m_removeErrors.push_back(info.item());
    }
    if (const std::shared_ptr<FinderRemoverListener> listener = m_listener.lock())
        listener->onRemoverDidRemove(*this, removed);
    if (const std::shared_ptr<FinderRemoverListener> listener = m_listener.lock())
        listener->onRemoverFinished(*this);
}
