#pragma once

// Keeps whether the disk-usage section is expanded, across runs.
class DiskUsageSectionStateHandler {
public:
    virtual ~DiskUsageSectionStateHandler() = default;
    virtual bool isDiskUsageSectionExpanded() const = 0;
    virtual void setIsDiskUsageSectionExpanded(bool expanded) = 0;
};
