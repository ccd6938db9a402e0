#pragma once

#include <QString>

// What the diagram asks of the main window's scan controller. The scan controller
// implements it; the diagram holds it weakly.
class DiagramTreeController {
public:
    virtual ~DiagramTreeController() = default;

    // The start path of the walk in progress; empty when no scan runs.
    virtual QString getProcessingVol() const = 0;
    // Selects the row of the path (a new path becomes a recent folder) and scans it.
    virtual void doScanFolder(const QString& path) = 0;
    // A scan is in progress (of any row).
    virtual bool isProcessing() const { return !getProcessingVol().isEmpty(); }
    // Stops the running scan, and scans the row selected in the volume list again; a click
    // on a part of the diagram that stands for unscanned space calls both in turn.
    virtual void stopAction() { }
    virtual void startAction() { }
};
