#pragma once

// The owner of the category rows and the category bar (the disk-usage section). Categories
// travel as raw values.
class DiskUsageCategoryDelegate {
public:
    virtual ~DiskUsageCategoryDelegate() = default;
    // Search this category again (a click on a row's size).
    virtual void rescanCategory(int category) = 0;
    // Show the category's details (a click on a row, its disclosure button or a bar segment).
    virtual void showView(int category) = 0;
};
