#pragma once

#include "Space_Atlas/diagram/DiagramRootListener.h"

#include <memory>

class NoScannedVolumeViewController;
class StateSaverManager;

// What the main window does when the diagram's root changes: the browsing-state store
// remembers the root of each scan result, the overview shows the root's path, and the
// lists below it take the root with its browsing state. The collection joins as it comes.
class MainWindowRootListener : public DiagramRootListener {
public:
    explicit MainWindowRootListener(
        std::weak_ptr<StateSaverManager> states, std::weak_ptr<NoScannedVolumeViewController> overview = {});

    void diagramDidTakeRoot(VolumeFolderProtocol* root) override;
    void applyRootForLists(FolderSystemItem* folder) override;

private:
    std::weak_ptr<StateSaverManager> m_states;
    std::weak_ptr<NoScannedVolumeViewController> m_overview;
};
