#pragma once

#include "VLCommonCocoaControls/DiskUsageCategoryDelegate.h"
#include "VLCommonCocoaControls/DiskUsageCategoryType.h"
#include "VLCommonCocoaControls/UniversalDiagramViewController.h"
#include "foundation/WeakReference.h"

#include <optional>

// The usage bar of the start volume's categories. A click on a segment asks the delegate (the
// section) for that category's details, like a click on a category row.
class DiskUsageDiagramViewController : public UniversalDiagramViewController<DiskUsageCategoryType> {
public:
    explicit DiskUsageDiagramViewController(QWidget* parent = nullptr);

    std::shared_ptr<DiskUsageCategoryDelegate> delegate() const;
    void setDelegate(std::optional<WeakReference<DiskUsageCategoryDelegate>> delegate);

    // Sends showView: with the category to the delegate, if any.
    void showCategory(DiskUsageCategoryType category);

private:
    std::optional<WeakReference<DiskUsageCategoryDelegate>> m_delegate;
};
