/*
 * Fills a category's page from the result its delegate returns. Changing the category or applying
 * a style leads to updateContent, which fetches the result again and renders the labels, total and
 * button title. The detail rows are added by the first call that finds a result and stay in the
 * layout afterwards. Calls to the delegate carry the category's raw value, and without a delegate
 * the page keeps its texts but has no result.
 */
#include "VLCommonCocoaControls/DiskUsageDetailedInfoVC.h"

#include "VLCocoaPackage/ColoredView.h"
#include "VLCommonCocoaControls/AttributedTextLabel.h"
#include "VLCommonCocoaControls/DiskUsageLocalizable.h"
#include "VLCommonCocoaControls/FormatByteCount.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace {

// Sizes beyond the signed range show as the largest signed count.
QString detailedInfoSizeText(quint64 size)
{
    // The limit is applied before the cast, because a size of 2^63 would otherwise turn negative;
    // it becomes 2^63 - 1.
    return formatByteCount(static_cast<qint64>(std::min<quint64>(size, std::numeric_limits<qint64>::max())));
}

// The lines together take 12 points of spacing, whatever their number.
constexpr int detailedInfoTotalSpacing = 12;

} // namespace

DiskUsageDetailedInfoVC::DiskUsageDetailedInfoVC(QWidget* parent)
    : QWidget(parent)
    , m_coloredMarker(new ColoredView(this))
    , m_categoryNameLabel(new AttributedTextLabel(this))
    , m_removableFilesLabel(new AttributedTextLabel(this))
    , m_totalSizeLabel(new AttributedTextLabel(this))
    , m_infoStackViewContainer(new QWidget(this))
    , m_infoStack(new QVBoxLayout(m_infoStackViewContainer))
    , m_actionButton(new HoverCustomButton(this))
    , m_separatorView(new ColoredView(this))
{
    setFixedWidth(static_cast<int>(m_viewWidth));
    m_infoStack->setContentsMargins(0, 0, 0, 0);
    // The real spacing depends on the number of rows and is set when they are added.
    m_infoStack->setSpacing(0);
    m_coloredMarker->setFixedSize(10, 10);
    m_separatorView->setFixedHeight(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 2, 12, 2);
    layout->setSpacing(4);
    auto* title = new QHBoxLayout;
    title->setSpacing(8);
    title->addWidget(m_coloredMarker, 0, Qt::AlignVCenter);
    title->addWidget(m_categoryNameLabel, 1, Qt::AlignVCenter);
    title->addWidget(m_actionButton, 0, Qt::AlignVCenter);
    layout->addLayout(title);
    auto* total = new QHBoxLayout;
    total->addWidget(m_removableFilesLabel, 1, Qt::AlignBottom);
    total->addWidget(m_totalSizeLabel, 0, Qt::AlignBottom);
    layout->addLayout(total);
    layout->addWidget(m_separatorView);
    layout->addWidget(m_infoStackViewContainer);
    layout->addStretch(1);

    m_actionButton->awakeFromNib();
    connect(m_actionButton, &QAbstractButton::clicked, this, &DiskUsageDetailedInfoVC::actionButtonPressed);
    m_coloredMarker->setCornerRadius(10);
}

std::vector<DiskUsageDetailedInfoSectionVC*> DiskUsageDetailedInfoVC::sectionViews() const
{
    std::vector<DiskUsageDetailedInfoSectionVC*> views;
    // Layout items without a widget, or with one of another class, fail the cast and are left out.
    for (int i = 0; i < m_infoStack->count(); ++i)
        if (auto* view = qobject_cast<DiskUsageDetailedInfoSectionVC*>(m_infoStack->itemAt(i)->widget()))
            views.push_back(view);
    return views;
}

int DiskUsageDetailedInfoVC::sectionSpacing() const
{
    return m_infoStack->spacing();
}

void DiskUsageDetailedInfoVC::setCategoryType(DiskUsageCategoryType category)
{
    m_categoryType = category;
    // The delegate should be set by now, or this refresh finds no result.
    updateContent();
}

std::shared_ptr<DiskUsageDetailedViewDelegate> DiskUsageDetailedInfoVC::delegate() const
{
    return m_delegate ? m_delegate->lock() : nullptr;
}

void DiskUsageDetailedInfoVC::setDelegate(
    std::optional<WeakReference<DiskUsageDetailedViewDelegate>> delegate)
{
    m_delegate = std::move(delegate);
}

void DiskUsageDetailedInfoVC::updateContent()
{
    const auto target = delegate();
    // The old result is dropped when there is no delegate, so m_info never outlasts the refresh
    // that found nothing.
    m_info = target ? target->getInfoForCategory(DiskUsageCategory::rawValue(m_categoryType)) : nullptr;
    // The marker's colour comes from the category alone and needs no style, unlike the texts
    // below.
    m_coloredMarker->setBackgroundColor(DiskUsageCategory::categoryColor(m_categoryType));
    if (m_styleConfigurator) {
        if (m_styleConfigurator->categoryNameLabelStyle)
            m_categoryNameLabel->setAttributedStringValue(
                m_styleConfigurator->categoryNameLabelStyle->attributedString(
                    DiskUsageCategory::categoryName(m_categoryType)));
        if (m_styleConfigurator->removableFilesLabelStyle)
            m_removableFilesLabel->setAttributedStringValue(
                m_styleConfigurator->removableFilesLabelStyle->attributedString(
                    DiskUsageLocalizable::diskUsageRemovableFilesLabel()));
    }
    updateTotalSizeLabel();
    updateActionButtonTitle();
    // Rows already present are left alone, so a repeated refresh doesn't add them twice.
    if (m_infoStack->count() > 0)
        return;
    const std::vector<DiskUsageDetailedInfoSectionItem> items = makeSectionItems();
    // Without a result nothing is added and the layout stays empty, which lets a later refresh try
    // again.
    if (items.empty())
        return;
    // Whole-number division: three rows get a spacing of 4, two get 6. The check above keeps the
    // divisor from being 0.
    m_infoStack->setSpacing(detailedInfoTotalSpacing / static_cast<int>(items.size()));
    for (const DiskUsageDetailedInfoSectionItem& item : items)
        m_infoStack->addWidget(makeSectionView(item));
}

void DiskUsageDetailedInfoVC::updateTotalSizeLabel()
{
    // Without a result or a style the label keeps its previous text instead of showing a zero.
    if (!m_info || !m_styleConfigurator || !m_styleConfigurator->totalSizeLabelStyle)
        return;
    m_totalSizeLabel->setAttributedStringValue(m_styleConfigurator->totalSizeLabelStyle->attributedString(
        detailedInfoSizeText(m_info->getTotalSize())));
}

std::vector<DiskUsageDetailedInfoSectionItem> DiskUsageDetailedInfoVC::makeSectionItems() const
{
    if (!m_info)
        return {};
    // Junk files are split by where they lie, giving three sizes. Other categories get two rows, a
    // plain count and the space used.
    if (m_categoryType == DiskUsageCategoryType::junkFiles)
        return {
            { DiskUsageLocalizable::cachesSubcategory(), detailedInfoSizeText(m_info->cachesSize()) },
            { DiskUsageLocalizable::downloadsSubcategory(), detailedInfoSizeText(m_info->downloadsSize()) },
            { DiskUsageLocalizable::uncleanedTrashSubcategory(), detailedInfoSizeText(m_info->trashSize()) },
        };
    return {
        { DiskUsageCategory::subcategoryName(m_categoryType), QString::number(m_info->count()) },
        { DiskUsageLocalizable::usedSpaceSubcategory(), detailedInfoSizeText(m_info->size()) },
    };
}

QWidget* DiskUsageDetailedInfoVC::makeSectionView(const DiskUsageDetailedInfoSectionItem& item)
{
    // The container is the row's parent and so deletes it; the caller only has to add it to the
    // layout.
    auto* row = new DiskUsageDetailedInfoSectionVC(item, m_infoStackViewContainer);
    if (m_styleConfigurator)
        row->setStyleConfigurator(m_styleConfigurator->detailedInfoSectionUIConfigurator);
    return row;
}

void DiskUsageDetailedInfoVC::updateActionButtonTitle()
{
    const auto target = delegate();
    // Only the delegate knows whether the tool is present, so without one the title stays as it
    // is.
    if (!target)
        return;
    const QString tool = DiskUsageCategory::toolName(m_categoryType);
    m_actionButton->setTitle(target->ifAppExistForType(DiskUsageCategory::rawValue(m_categoryType))
            ? DiskUsageLocalizable::openAppLabelWithAppName(tool)
            : DiskUsageLocalizable::getAppLabelWithAppName(tool));
}

void DiskUsageDetailedInfoVC::actionButtonPressed()
{
    // The same call is made whether the title offers to open the tool or to get it; the choice is
    // left to the delegate.
    if (const auto target = delegate())
        target->launchApp(DiskUsageCategory::rawValue(m_categoryType));
}

void DiskUsageDetailedInfoVC::setStyleConfigurator(std::optional<UIConfigurator> configurator)
{
    m_styleConfigurator = std::move(configurator);
    applyStyleConfigurator();
}

void DiskUsageDetailedInfoVC::applyStyleConfigurator()
{
    // Clearing the style changes nothing on screen.
    if (!m_styleConfigurator)
        return;
    if (m_styleConfigurator->actionBtnStyle)
        m_actionButton->applyStyleModifier(*m_styleConfigurator->actionBtnStyle);
    m_actionButton->setImagesSet(m_styleConfigurator->actionBtnImageSet);
    m_separatorView->setBackgroundColor(m_styleConfigurator->separatorColor.value_or(QColor()));
    // The label styles take effect only when the texts are rendered again, so the refresh comes
    // last. It also fetches the result anew from the delegate.
    updateContent();
}
