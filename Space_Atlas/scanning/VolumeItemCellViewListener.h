#pragma once

class TopLevelItem;

// What a row of the volume list asks of its controller.
class VolumeItemCellViewListener {
public:
    virtual ~VolumeItemCellViewListener() = default;
    virtual void startScanItem(TopLevelItem& item) = 0;
    virtual void stopScanItem(TopLevelItem& item) = 0;
    // Yes while a walk runs.
    virtual bool hasProcessingVolume() = 0;
};
