#include "Space_Atlas/app/MainWindowRootListener.h"

#include "Space_Atlas/viewstate/StateSaverManager.h"

MainWindowRootListener::MainWindowRootListener(std::weak_ptr<StateSaverManager> states)
    : m_states(std::move(states))
{
}

void MainWindowRootListener::diagramDidTakeRoot(VolumeFolderProtocol* root)
{
    if (const std::shared_ptr<StateSaverManager> states = m_states.lock())
        states->saveRoot(root);
}
