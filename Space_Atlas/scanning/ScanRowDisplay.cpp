/*
 * Carries a change of the selected row through the window: the path to the scan state, the row's
 * stored root to the diagram, then the overview, which follows the diagram's root. A caller that
 * already has a root enters at setRootForRadial. The diagram is held weakly and locked at each
 * use, and without it or the overview the remaining steps still run.
 */
#include "Space_Atlas/scanning/ScanRowDisplay.h"

#include "Space_Atlas/scan/ScanningStateObserver.h"
#include "Space_Atlas/scan/TopLevelItem.h"
#include "Space_Atlas/scanning/ScanDiagram.h"
#include "Space_Atlas/scanning/ScanOverview.h"
#include "Space_Atlas/scanning/ScanSharedState.h"
#include "Space_Atlas/viewstate/StateSaverManager.h"
#include "VLCocoaPackage/IsMouseOver.h"

ScanRowDisplay::ScanRowDisplay(const ScanSharedState& state)
    : m_state(state)
    , m_stateSaverManager(std::make_shared<StateSaverManager>())
{
}

void ScanRowDisplay::didSelectionChange(const std::shared_ptr<TopLevelItem>& row)
{
    // With no row selected the path is cleared, so the previous row's path does not linger.
    if (const std::shared_ptr<ScanningStateObserver>& observer = m_state.scanning)
        observer->setSelectedVolumePath(row ? std::optional<QByteArray>(row->getPath()) : std::nullopt);
    setRootForRadial(m_stateSaverManager->restoreRootForTopLevelItem(row), row);
}

void ScanRowDisplay::setRootForRadial(
    const std::shared_ptr<VolumeFolderProtocol>& root, const std::shared_ptr<TopLevelItem>& row)
{
    if (row && m_overview)
        m_overview->refreshItemInfoWithTopLevelItem(*row);
    // The diagram gets the root before updateContent(), which reads it back from there; the other
    // way round the overview would follow the previous root.
    if (const std::shared_ptr<ScanDiagram> radial = m_state.diagram.lock())
        radial->setRoot(root, true, true);
    updateContent();
}

void ScanRowDisplay::updateContent()
{
    if (!m_overview)
        return;
    QWidget* view = m_overview->view();
    // The view is placed in the container only while it has no parent, so later updates do not add
    // it again.
    if (view && !view->parentWidget() && m_contentContainer)
        IsMouseOver::addToContainer(view, m_contentContainer);
    const std::shared_ptr<ScanDiagram> radial = m_state.diagram.lock();
    m_overview->updateWithItem(radial ? radial->rootItem() : nullptr, false);
}

void ScanRowDisplay::showStartedWalk(VolumeFolderProtocol* root, bool shownRootWasScanned)
{
    if (!m_overview)
        return;
    if (shownRootWasScanned)
        m_overview->updateWithItem(root, true);
    else
        m_overview->animateSwitchToScannedStateWithItem(root);
}

void ScanRowDisplay::windowWillStartLiveResize()
{
    if (const std::shared_ptr<ScanDiagram> radial = m_state.diagram.lock()) {
        radial->SuspendAnimation();
        radial->hideSelectionDuringLiveResize();
    }
}

void ScanRowDisplay::windowDidEndLiveResize()
{
    if (const std::shared_ptr<ScanDiagram> radial = m_state.diagram.lock()) {
        radial->ResumeAnimation();
        radial->showSelectionAfterLiveResize();
    }
}
