#pragma once

#include <QByteArray>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

class BiggestFilesScanList;
class CModel;
class ScanCollection;
class ScanDiagram;
class ScanningStateObserver;
class TopLevelItem;
class VolumesTableController;

// What the scan controller's parts share, owned and set by the controller: the scan model and
// the scan state (from start-up on) and the window's collaborators the assembly hands it. The
// parts read it; none of them sets it.
struct ScanSharedState {
    ScanSharedState();
    ~ScanSharedState();
    ScanSharedState(const ScanSharedState&) = delete;
    ScanSharedState& operator=(const ScanSharedState&) = delete;

    // The row selected in the volume list, or none.
    std::shared_ptr<TopLevelItem> selectedRow() const;
    // The path the current walk started from; none between walks and before start-up.
    std::optional<QByteArray> processingPath() const;
    // Stops the current walk; its end comes as the model reports it.
    void stopWalk() const;

    std::unique_ptr<CModel> model;
    std::shared_ptr<ScanningStateObserver> scanning;
    QPointer<VolumesTableController> volumes;
    std::weak_ptr<ScanDiagram> diagram;
    std::weak_ptr<ScanCollection> collection;
    std::weak_ptr<BiggestFilesScanList> biggestFiles;
    QPointer<QWidget> window;
};
