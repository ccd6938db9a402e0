#pragma once

// The two-segment switch of the lower pane: 0 the column browser, 1 the biggest files.
class SegmentView {
public:
    virtual ~SegmentView() = default;
    virtual int selectedSegment() const = 0;
    // Selects without animation; the owner hears of it unless the index is the current one.
    virtual void setSelectedSegment(int index) = 0;

protected:
    SegmentView() = default;
};
