#pragma once

class QWidget;
class TopLevelItem;
class VolumeFolderProtocol;

// The main window's content beside the diagram: the overview of a row not scanned yet, or
// the header, the column browser and the biggest-files list of a result.
class ScanOverview {
public:
    virtual ~ScanOverview() = default;

    virtual QWidget* view() = 0;
    // A volume-list row shows its overview, a tree folder the result layout; `rescan` reloads
    // the lists of a result shown again. The item is not kept.
    virtual void updateWithItem(VolumeFolderProtocol* item, bool rescan) = 0;
    // The first scan of a row: from the overview to the result layout, animated.
    virtual void animateSwitchToScannedStateWithItem(VolumeFolderProtocol* item) = 0;
    // The header shows the row's icon, name and sizes again.
    virtual void refreshItemInfoWithTopLevelItem(const TopLevelItem& row) = 0;
    // The visible list takes the keyboard focus.
    virtual void makeActive() = 0;
};
