#pragma once

#include "VLCommonCocoaControls/DiskUsageCategoryDelegate.h"
#include "VLCommonCocoaControls/DiskUsageCategoryType.h"
#include "VLCommonCocoaControls/DiskUsageSectionStyle.h"

#include <map>

class CustomSectionView;
class DiskUsageCategoryVC;
class DiskUsageDiagramViewController;
class DiskUsageSectionHeader;
class QWidget;

// The disk-usage section's overall page: the header over a part that opens and closes,
// which holds the usage bar and one row per category. The rows and the bar report to the
// section through `delegate`. The page's widgets belong to the section widget.
class DiskUsageOverallPage {
public:
    DiskUsageOverallPage(QWidget* section, WeakReference<DiskUsageCategoryDelegate> delegate);

    CustomSectionView* view() const { return m_view; }
    DiskUsageSectionHeader* header() const { return m_header; }
    DiskUsageDiagramViewController* diagramVC() const { return m_diagramVC; }
    const std::map<DiskUsageCategoryType, DiskUsageCategoryVC*>& categoriesVCsDict() const { return m_rows; }

    // The page's part of the look: its panel, the header, the rows and the bar.
    void applyStyle(const DiskUsageSectionStyle& style);
    // The open part shows `height` of its content, which keeps its place as it closes.
    void setExpandablePartHeight(int height);
    // The page at `x` across a section `width` wide and `height` high.
    void layout(int x, int width, int height);

    // Every row back to "searching"; the bar keeps its sizes until new ones come.
    void clearSizes();
    // A category's total in its row and its bar segment.
    void showSize(DiskUsageCategoryType category, qint64 total);

private:
    static void refreshRow(DiskUsageCategoryVC& row);

    CustomSectionView* m_view = nullptr;
    DiskUsageSectionHeader* m_header = nullptr;
    QWidget* m_expandablePart = nullptr;
    QWidget* m_diagramContainer = nullptr;
    QWidget* m_categoriesContainer = nullptr;
    std::map<DiskUsageCategoryType, QWidget*> m_rowContainers;
    std::map<DiskUsageCategoryType, DiskUsageCategoryVC*> m_rows;
    DiskUsageDiagramViewController* m_diagramVC = nullptr;
};
