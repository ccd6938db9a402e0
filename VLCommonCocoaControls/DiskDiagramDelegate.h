#pragma once

#include <QtGlobal>

// How a segment of the segmented usage bar talks to its bar.
class DiskDiagramDelegate {
public:
    virtual ~DiskDiagramDelegate() = default;
    virtual void addToOverallSize(qint64 delta) = 0;
    virtual void updateSegmentsWidth() = 0;
    virtual void increaseLoadedSegmentsCount() = 0;
    virtual bool isCursorChangingEnabled() const = 0;
    virtual void setCursorChangingEnabled(bool enabled) = 0;
};
