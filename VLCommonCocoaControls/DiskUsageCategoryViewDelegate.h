#pragma once

// Hears a click on a category row's panel.
class DiskUsageCategoryViewDelegate {
public:
    virtual ~DiskUsageCategoryViewDelegate() = default;
    virtual void categoryViewClicked() = 0;
};
