/*
 * Builds the overall page once, then restyles, places and updates it on request. The constructor
 * creates the header, the bar and a row per category, and keeps the rows in maps keyed by
 * category, which the later calls use to find them. Qt's column layout stacks the header and the
 * expandable part, while layout() places the content inside that part by hand. Sizes reach a row
 * through its item, and refreshRow then brings the row's labels and marker up to date.
 */
#include "VLCommonCocoaControls/DiskUsageOverallPage.h"

#include "VLCommonCocoaControls/CustomSectionView.h"
#include "VLCommonCocoaControls/DiskUsageCategoryVC.h"
#include "VLCommonCocoaControls/DiskUsageDiagramViewController.h"
#include "VLCommonCocoaControls/DiskUsageSectionHeader.h"
#include "VLCommonCocoaControls/PinnedSubviewLayout.h"

#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int pageMargin = 12;
constexpr int pageBarHeight = 10;
constexpr int pageRowHeight = 26;
constexpr int pageRowSpacing = 3;

constexpr PinnedSubviewLayout::Attributes pagePinnedEdges = PinnedSubviewLayout::Left
    | PinnedSubviewLayout::Top | PinnedSubviewLayout::Width | PinnedSubviewLayout::Height;

} // namespace

DiskUsageOverallPage::DiskUsageOverallPage(
    QWidget* section, WeakReference<DiskUsageCategoryDelegate> delegate)
{
    m_view = new CustomSectionView(section);
    m_header = new DiskUsageSectionHeader(m_view);
    // The expandable part clips its content as it closes; the content keeps its place.
    m_expandablePart = new QWidget(m_view);
    m_diagramContainer = new QWidget(m_expandablePart);
    m_categoriesContainer = new QWidget(m_expandablePart);
    // The containers must exist before the rows are made, because the loop below fetches them with
    // at(), which throws for a missing category.
    for (const DiskUsageCategoryType category : DiskUsageCategory::allCases())
        m_rowContainers[category] = new QWidget(m_categoriesContainer);
    auto* column = new QVBoxLayout(m_view);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_header);
    column->addWidget(m_expandablePart);
    // The stretch takes the spare height, so the header and the part stay at the top.
    column->addStretch(1);

    for (const DiskUsageCategoryType category : DiskUsageCategory::allCases()) {
        auto* row = new DiskUsageCategoryVC;
        m_rows[category] = row;
        PinnedSubviewLayout::addPinnedSubview(m_rowContainers.at(category), row, pagePinnedEdges);
        row->setItem(std::make_shared<DiskUsageCategoryInfo>(DiskUsageCategory::rawValue(category)));
        row->setCategoryDelegate(delegate);
    }
    m_diagramVC = new DiskUsageDiagramViewController;
    m_diagramVC->setDelegate(delegate);
    PinnedSubviewLayout::addPinnedSubview(m_diagramContainer, m_diagramVC, pagePinnedEdges);
}

void DiskUsageOverallPage::applyStyle(const DiskUsageSectionStyle& style)
{
    m_view->setCornerRadius(style.cornerRadius);
    // A colour the style leaves out becomes transparent, so nothing of an earlier style remains.
    m_view->setBackgroundColor(style.backgroundColor.value_or(QColor(Qt::transparent)));
    m_view->setBorderWidth(style.borderWidth);
    m_view->setBorderColor(style.borderColor.value_or(QColor(Qt::transparent)));
    m_header->applyStyle(style);
    for (auto& [category, row] : m_rows)
        row->setStyleConfigurator(style.diskUsageCategoryVCUIConfigurator);
    m_diagramVC->setStyleConfigurator(style.diskUsageDiagramUIConfigurator);
}

void DiskUsageOverallPage::setExpandablePartHeight(int height)
{
    m_expandablePart->setFixedHeight(height);
}

void DiskUsageOverallPage::layout(int x, int width, int height)
{
    m_view->setGeometry(x, 0, width, height);
    // A section narrower than both margins gives an inner width of 0, not a negative one.
    const int inner = std::max(0, width - 2 * pageMargin);
    m_diagramContainer->setGeometry(pageMargin, 0, inner, pageBarHeight);
    const int rowsTop = pageBarHeight + 6;
    // The rows reach 4 pixels beyond the bar on each side: a width of 300 gives a bar at 12, 276
    // wide, and rows at 8, 284 wide. The height is 4 * 26 + 3 * 3 = 113, so it fits four rows,
    // starting at 0, 29, 58 and 87. A fifth category would start at 116, outside the container,
    // unless the counts here change too.
    m_categoriesContainer->setGeometry(
        pageMargin - 4, rowsTop, inner + 8, 4 * pageRowHeight + 3 * pageRowSpacing);
    int y = 0;
    for (const DiskUsageCategoryType category : DiskUsageCategory::allCases()) {
        m_rowContainers.at(category)->setGeometry(0, y, inner + 8, pageRowHeight);
        y += pageRowHeight + pageRowSpacing;
    }
}

void DiskUsageOverallPage::clearSizes()
{
    for (auto& [category, row] : m_rows) {
        // An item without a size stands for a search still running; the labels change only with
        // the refresh that follows.
        if (row->item())
            row->item()->setSize(std::nullopt);
        refreshRow(*row);
    }
}

void DiskUsageOverallPage::showSize(DiskUsageCategoryType category, qint64 total)
{
    // The row and the segment are looked up separately, so a category that lacks one of them still
    // updates the other.
    if (const auto row = m_rows.find(category); row != m_rows.end()) {
        if (row->second->item())
            row->second->item()->setSize(total);
        refreshRow(*row->second);
    }
    if (const auto segment = m_diagramVC->segments().find(category); segment != m_diagramVC->segments().end())
        segment->second->setSize(total);
}

void DiskUsageOverallPage::refreshRow(DiskUsageCategoryVC& row)
{
    row.updateNameLabel();
    row.updateSizeLabel();
    // The marker takes its colour from the item's category, and keeps its old one if the item has
    // no valid category.
    if (row.item() && row.item()->type())
        row.coloredMarker()->setBackgroundColor(DiskUsageCategory::categoryColor(*row.item()->type()));
}
