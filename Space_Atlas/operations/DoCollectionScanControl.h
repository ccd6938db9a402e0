#pragma once

#include <QByteArray>
#include <QString>

// What the collection asks of the main window's scan controller: the main button starts
// or stops a scan, and the sheet's rows open the preview. Held weakly.
class DoCollectionScanControl {
public:
    virtual ~DoCollectionScanControl() = default;

    virtual void startAction() = 0;
    virtual void stopAction() = 0;
    // Shows the item at the path in the preview panel, opening the panel when it is closed.
    virtual void showPreviewForPath(const QByteArray& path) = 0;

protected:
    DoCollectionScanControl() = default;
};
