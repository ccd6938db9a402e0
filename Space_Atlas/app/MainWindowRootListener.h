#pragma once

#include "Space_Atlas/diagram/DiagramRootListener.h"

#include <memory>

class PurgeableSpaceCleaner;
class StateSaverManager;

// What the main window does when the diagram's root changes: the browsing-state store
// remembers the root of each scan result, and the purgeable-space cleaner refreshes the
// volumes shown. The lists and the collection join as they come.
class MainWindowRootListener : public DiagramRootListener {
public:
    explicit MainWindowRootListener(
        std::weak_ptr<StateSaverManager> states, std::weak_ptr<PurgeableSpaceCleaner> cleaner = {});

    void diagramWillShowRoot(VolumeFolderProtocol* root) override;
    void diagramDidTakeRoot(VolumeFolderProtocol* root) override;

private:
    std::weak_ptr<StateSaverManager> m_states;
    std::weak_ptr<PurgeableSpaceCleaner> m_cleaner;
};
