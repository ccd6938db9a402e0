/*
 * Links the usage bar to its delegate: the constructor gives the segment of each category a click
 * handler, which leads through showCategory to the delegate's showView with the category's raw
 * value.
 */
#include "VLCommonCocoaControls/DiskUsageDiagramViewController.h"

DiskUsageDiagramViewController::DiskUsageDiagramViewController(QWidget* parent)
    : UniversalDiagramViewController<DiskUsageCategoryType>(parent)
{
    // The handler reads the delegate at the click, so a delegate set later is used.
    for (const DiskUsageCategoryType category : DiskUsageCategory::allCases())
        if (const auto found = segments().find(category); found != segments().end())
            found->second->setOpenCategory([this](DiskUsageCategoryType clicked) { showCategory(clicked); });
}

// Null when no delegate was set or the one set is gone, so callers test the result before use.
std::shared_ptr<DiskUsageCategoryDelegate> DiskUsageDiagramViewController::delegate() const
{
    return m_delegate ? m_delegate->lock() : nullptr;
}

void DiskUsageDiagramViewController::setDelegate(
    std::optional<WeakReference<DiskUsageCategoryDelegate>> delegate)
{
    m_delegate = std::move(delegate);
}

void DiskUsageDiagramViewController::showCategory(DiskUsageCategoryType category)
{
    if (const auto target = delegate())
        target->showView(DiskUsageCategory::rawValue(category));
}
