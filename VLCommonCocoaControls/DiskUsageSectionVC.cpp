#include "VLCommonCocoaControls/DiskUsageSectionVC.h"

#include "VLCommonCocoaControls/AnimationGroup.h"
#include "VLCommonCocoaControls/AttributedTextLabel.h"
#include "VLCommonCocoaControls/CustomSectionView.h"
#include "VLCommonCocoaControls/DiskUsageDiagramViewController.h"
#include "VLCommonCocoaControls/DiskUsageLocalizable.h"
#include "VLCommonCocoaControls/PinnedSubviewLayout.h"
#include "VLCommonCocoaControls/VLCustomDisclosureButton.h"
#include "VLCommonCocoaControls/VLCustomSpinner.h"
#include "platform/UserDefaults.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>

#include <sys/statvfs.h>

#include <cmath>

namespace {

constexpr int sectionMargin = 12;
constexpr int sectionBarHeight = 10;
constexpr int sectionRowHeight = 26;
constexpr int sectionRowSpacing = 3;

constexpr PinnedSubviewLayout::Attributes sectionPinnedEdges = PinnedSubviewLayout::Left
    | PinnedSubviewLayout::Top | PinnedSubviewLayout::Width | PinnedSubviewLayout::Height;

QString noPercentageText()
{
    return QStringLiteral("-");
}

// An opacity effect paints its widget through an offscreen copy: it stays only while the
// widget is not fully opaque.
void setSectionWidgetOpacity(QWidget* widget, double opacity)
{
    if (opacity >= 1.0) {
        widget->setGraphicsEffect(nullptr);
        return;
    }
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(widget->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(widget);
        widget->setGraphicsEffect(effect);
    }
    effect->setOpacity(opacity);
}

} // namespace

DiskUsageSectionVC::DiskUsageSectionVC(
    std::shared_ptr<DiskUsageSectionStateHandler> sectionExpandedStateHandler,
    std::shared_ptr<SearchManagerDelegate> searchManagerDelegate,
    std::shared_ptr<DiskUsageAppsLauncher> diskUsageAppsLauncher, bool loadFromStart, QWidget* parent)
    : QWidget(parent)
    , m_loadFromStart(loadFromStart)
    , m_diskUsageAppsLauncher(std::move(diskUsageAppsLauncher))
    , m_searchManagerDelegate(std::move(searchManagerDelegate))
    , m_sectionExpandedStateHandler(std::move(sectionExpandedStateHandler))
    , m_volumeSpaceReader(&DiskUsageSectionVC::statVolumeSpace)
{
    buildViews();
    awakeFromNib();
}

DiskUsageSectionVC::~DiskUsageSectionVC() = default;

void DiskUsageSectionVC::buildViews()
{
    setMinimumWidth(sectionWidth);
    m_overallView = new CustomSectionView(this);
    auto* header = new QWidget(m_overallView);
    header->setFixedHeight(headerHeight);
    m_volumeLabel = new AttributedTextLabel(header);
    m_hddUsagePercentageLabel = new AttributedTextLabel(header);
    m_scanningSizeProgressIndicatorContainer = new QWidget(header);
    m_scanningSizeProgressIndicatorContainer->setFixedSize(16, 16);
    m_overallDetailsButton = new HoverCustomButton(header);
    m_disclosureDiskUsageSectionBtn = new VLCustomDisclosureButton(header);
    m_disclosureDiskUsageSectionBtn->setFixedSize(16, 16);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(sectionMargin, 0, sectionMargin, 0);
    headerRow->setSpacing(8);
    headerRow->addWidget(m_volumeLabel, 0, Qt::AlignVCenter);
    headerRow->addWidget(m_hddUsagePercentageLabel, 0, Qt::AlignVCenter);
    headerRow->addWidget(m_scanningSizeProgressIndicatorContainer, 0, Qt::AlignVCenter);
    headerRow->addStretch(1);
    headerRow->addWidget(m_overallDetailsButton, 0, Qt::AlignVCenter);
    headerRow->addWidget(m_disclosureDiskUsageSectionBtn, 0, Qt::AlignVCenter);
    m_overallDetailsButton->awakeFromNib();
    connect(
        m_overallDetailsButton, &QAbstractButton::clicked, this, &DiskUsageSectionVC::detailsButtonPressed);

    // The expandable part clips its content as it closes; the content keeps its place.
    m_expandablePart = new QWidget(m_overallView);
    m_diskUsageDiagramContainer = new QWidget(m_expandablePart);
    m_categoriesContainer = new QWidget(m_expandablePart);
    for (const DiskUsageCategoryType category : DiskUsageCategory::allCases())
        m_categoryContainers[category] = new QWidget(m_categoriesContainer);
    auto* overall = new QVBoxLayout(m_overallView);
    overall->setContentsMargins(0, 0, 0, 0);
    overall->setSpacing(0);
    overall->addWidget(header);
    overall->addWidget(m_expandablePart);
    overall->addStretch(1);
}

void DiskUsageSectionVC::awakeFromNib()
{
    setUpCategoryRows();
    clearFilesInfo();
    m_disclosureDiskUsageSectionBtn->setAction(
        [this](VLCustomDisclosureButton&) { disclosureDiskUsageSectionBtnPressed(); });
    m_diagramVC = new DiskUsageDiagramViewController;
    m_diagramVC->setDelegate(WeakReference<DiskUsageCategoryDelegate>(this));
    PinnedSubviewLayout::addPinnedSubview(m_diskUsageDiagramContainer, m_diagramVC, sectionPinnedEdges);
    restoreExpandedState();
    m_diskUsageDetailedInfoNavigationVC
        = new DiskUsageDetailedInfoNavigationVC(WeakReference<DiskUsageDetailedViewDelegate>(this), this);
    m_diskUsageDetailedInfoNavigationVC->hide();
    layoutOverallView();
}

void DiskUsageSectionVC::setUpCategoryRows()
{
    for (const DiskUsageCategoryType category : DiskUsageCategory::allCases()) {
        auto* row = new DiskUsageCategoryVC;
        m_categoriesVCsDict[category] = row;
        PinnedSubviewLayout::addPinnedSubview(m_categoryContainers.at(category), row, sectionPinnedEdges);
        row->setItem(std::make_shared<DiskUsageCategoryInfo>(DiskUsageCategory::rawValue(category)));
        row->setCategoryDelegate(WeakReference<DiskUsageCategoryDelegate>(this));
    }
}

void DiskUsageSectionVC::clearFilesInfo()
{
    for (const DiskUsageCategoryType category : DiskUsageCategory::allCases())
        m_filesInfo.erase(DiskUsageCategory::rawValue(category));
}

void DiskUsageSectionVC::restoreExpandedState()
{
    const bool expanded
        = m_sectionExpandedStateHandler ? m_sectionExpandedStateHandler->isDiskUsageSectionExpanded() : true;
    m_isSectionExpanded = expanded;
    setExpandablePartHeight(expanded ? expandedHeight : collapsedHeight);
    m_disclosureDiskUsageSectionBtn->setIsExpanded(expanded);
    if (!m_disclosureDiskUsageSectionBtn->isUserActionPerforming())
        m_disclosureDiskUsageSectionBtn->applyExpandedState(expanded, false);
    m_diagramVC->setCursorChangingEnabled(expanded);
}

void DiskUsageSectionVC::setDiskUsageAppsLauncher(std::shared_ptr<DiskUsageAppsLauncher> launcher)
{
    m_diskUsageAppsLauncher = std::move(launcher);
}

void DiskUsageSectionVC::setSearchManagerDelegate(std::shared_ptr<SearchManagerDelegate> search)
{
    m_searchManagerDelegate = std::move(search);
}

void DiskUsageSectionVC::setSectionExpandedStateHandler(std::shared_ptr<DiskUsageSectionStateHandler> handler)
{
    m_sectionExpandedStateHandler = std::move(handler);
}

void DiskUsageSectionVC::setClock(AnimationLayer::Clock clock)
{
    m_clock = clock;
    m_diagramVC->setClock(clock);
    m_diskUsageDetailedInfoNavigationVC->setClock(std::move(clock));
}

void DiskUsageSectionVC::setStyleConfigurator(std::optional<UIConfigurator> configurator)
{
    m_styleConfigurator = std::move(configurator);
    if (m_styleConfigurator)
        applyStyle();
}

void DiskUsageSectionVC::applyStyle()
{
    const UIConfigurator& style = *m_styleConfigurator;
    m_disclosureDiskUsageSectionBtn->setImagesWithColapsed(style.disclosureBtnCollapsedImage,
        style.disclosureBtnActiveCollapsedImg, style.disclosureBtnExpandedImage,
        style.disclosureBtnActiveExpandedImg);
    m_overallView->setCornerRadius(style.cornerRadius);
    m_overallView->setBackgroundColor(style.backgroundColor.value_or(QColor(Qt::transparent)));
    m_overallView->setBorderWidth(style.borderWidth);
    m_overallView->setBorderColor(style.borderColor.value_or(QColor(Qt::transparent)));
    if (style.actionBtnStyle)
        m_overallDetailsButton->applyStyleModifier(*style.actionBtnStyle);
    m_overallDetailsButton->setImagesSet(style.actionBtnImageSet);
    QWidget* previous = m_progressIndicator;
    m_progressIndicator = style.spinner;
    installSpinner(previous);
    if (style.volumeLabelStyle)
        m_volumeLabel->setAttributedStringValue(
            style.volumeLabelStyle->attributedString(DiskUsageLocalizable::diskUsageSectionTitle()));
    for (auto& [category, row] : m_categoriesVCsDict)
        row->setStyleConfigurator(style.diskUsageCategoryVCUIConfigurator);
    m_diagramVC->setStyleConfigurator(style.diskUsageDiagramUIConfigurator);
    m_diskUsageDetailedInfoNavigationVC->setStyleConfigurator(
        style.diskUsageDetailedInfoNavigationUIConfigurator);
    loadInitialState();
}

void DiskUsageSectionVC::installSpinner(QWidget* previous)
{
    if (previous && previous == m_progressIndicator)
        return;
    if (previous)
        previous->setParent(nullptr);
    if (!m_progressIndicator)
        return;
    m_progressIndicator->setParent(m_scanningSizeProgressIndicatorContainer);
    PinnedSubviewLayout::addPinnedSubview(
        m_scanningSizeProgressIndicatorContainer, m_progressIndicator, sectionPinnedEdges);
    m_progressIndicator->lower();
    m_progressIndicator->show();
}

void DiskUsageSectionVC::loadInitialState()
{
    if (m_loadFromStart) {
        startLoading();
        return;
    }
    m_scanningSizeProgressIndicatorContainer->hide();
    collapseSection();
    m_disclosureDiskUsageSectionBtn->setIsExpanded(false);
    showPercentageText(noPercentageText());
    setActionTitle(DiskUsageLocalizable::analyzeDiskLabel());
    m_disclosureDiskUsageSectionBtn->hide();
}

void DiskUsageSectionVC::startLoading()
{
    setActionTitle(DiskUsageLocalizable::reviewAndCleanUpTitle());
    m_disclosureDiskUsageSectionBtn->show();
    expandSection();
    m_disclosureDiskUsageSectionBtn->setIsExpanded(true);
    rescanAllCategories();
    updateDiskUsageHeader();
    m_loaded = true;
}

void DiskUsageSectionVC::detailsButtonPressed()
{
    if (m_loadFromStart || m_loaded) {
        if (m_diskUsageAppsLauncher)
            m_diskUsageAppsLauncher->launchApp(DiskUsageCategory::rawValue(DiskUsageCategoryType::junkFiles));
        return;
    }
    startLoading();
}

std::optional<int> DiskUsageSectionVC::usedPercentage(quint64 total, quint64 free)
{
    if (total == 0)
        return std::nullopt;
    const double used = (1.0 - static_cast<double>(free) / static_cast<double>(total)) * 100.0;
    if (!std::isfinite(used))
        return std::nullopt;
    return static_cast<int>(std::trunc(used));
}

std::optional<DiskUsageSectionVC::VolumeSpace> DiskUsageSectionVC::statVolumeSpace(const QString& path)
{
    struct statvfs figures { };
    if (::statvfs(path.toLocal8Bit().constData(), &figures) != 0)
        return std::nullopt;
    // As df counts: the free size is what an ordinary user may still write, and the total is
    // the used blocks and that free size, so the blocks reserved for root count as neither.
    const quint64 used = static_cast<quint64>(figures.f_blocks - figures.f_bfree) * figures.f_frsize;
    const quint64 available = static_cast<quint64>(figures.f_bavail) * figures.f_frsize;
    return VolumeSpace { used + available, available };
}

void DiskUsageSectionVC::updateDiskUsageHeader()
{
    const std::optional<VolumeSpace> space
        = m_volumeSpaceReader ? m_volumeSpaceReader(QStringLiteral("/")) : std::nullopt;
    const std::optional<int> used = space ? usedPercentage(space->total, space->free) : std::nullopt;
    showPercentageText(used ? QString::asprintf("%d%%", *used) : noPercentageText());
}

void DiskUsageSectionVC::showPercentageText(const QString& text)
{
    if (!m_styleConfigurator || !m_styleConfigurator->hddUsedLabelStyle)
        return;
    m_hddUsagePercentageLabel->setAttributedStringValue(
        m_styleConfigurator->hddUsedLabelStyle->attributedString(text));
    m_hddUsagePercentageLabel->updateGeometry();
}

void DiskUsageSectionVC::setActionTitle(const QString& title)
{
    m_overallDetailsButton->setTitle(title);
    m_overallDetailsButton->updateGeometry();
}

void DiskUsageSectionVC::setScanning(bool scanning)
{
    m_isScanning = scanning;
    m_scanningSizeProgressIndicatorContainer->setVisible(scanning);
    m_hddUsagePercentageLabel->setVisible(!scanning);
    auto* spinner = dynamic_cast<VLCustomSpinner*>(m_progressIndicator.data());
    if (scanning) {
        if (spinner)
            spinner->startAnimation();
        setActionTitle(DiskUsageLocalizable::scanningLabel());
    } else {
        if (spinner)
            spinner->stopAnimation();
        setActionTitle(DiskUsageLocalizable::reviewAndCleanUpTitle());
    }
    m_overallDetailsButton->setEnabled(!scanning);
}

void DiskUsageSectionVC::rescan()
{
    rescanAllCategories();
}

void DiskUsageSectionVC::refreshRow(DiskUsageCategoryVC& row)
{
    row.updateNameLabel();
    row.updateSizeLabel();
    if (row.item() && row.item()->type())
        row.coloredMarker()->setBackgroundColor(DiskUsageCategory::categoryColor(*row.item()->type()));
}

void DiskUsageSectionVC::rescanAllCategories()
{
    clearFilesInfo();
    for (auto& [category, row] : m_categoriesVCsDict) {
        if (row->item())
            row->item()->setSize(std::nullopt);
        refreshRow(*row);
    }
    setScanning(true);
    if (m_searchManagerDelegate)
        m_searchManagerDelegate->startSearchWithDelegate(WeakReference<FilesInfoFinder>(this), true);
}

void DiskUsageSectionVC::rescanCategory(int category)
{
    setScanning(true);
    if (m_searchManagerDelegate)
        m_searchManagerDelegate->startSearchForType(category);
}

void DiskUsageSectionVC::onSpotlightManagerFoundFilesInfo(std::shared_ptr<DiskUsageFileInfoProtocol> info)
{
    if (!info)
        return;
    m_filesInfo[info->fileCategory()] = std::move(info);
    updateFromFilesInfo();
}

void DiskUsageSectionVC::updateFromFilesInfo()
{
    int count = 0;
    for (const DiskUsageCategoryType category : DiskUsageCategory::allCases()) {
        const auto found = m_filesInfo.find(DiskUsageCategory::rawValue(category));
        if (found == m_filesInfo.end() || !found->second)
            continue;
        // Totals never pass the largest signed count.
        const qint64 total = static_cast<qint64>(
            std::min<quint64>(found->second->getTotalSize(), std::numeric_limits<qint64>::max()));
        if (const auto row = m_categoriesVCsDict.find(category); row != m_categoriesVCsDict.end()) {
            if (row->second->item())
                row->second->item()->setSize(total);
            refreshRow(*row->second);
        }
        if (const auto segment = m_diagramVC->segments().find(category);
            segment != m_diagramVC->segments().end())
            segment->second->setSize(total);
        ++count;
    }
    if (count == 4)
        setScanning(false);
}

void DiskUsageSectionVC::disclosureDiskUsageSectionBtnPressed()
{
    if (m_isSectionExpanded)
        collapseSection();
    else
        expandSection();
}

void DiskUsageSectionVC::setExpandablePartHeight(double height)
{
    m_expandablePartHeight = height;
    const int shown = static_cast<int>(std::lround(height));
    m_expandablePart->setFixedHeight(shown);
    setFixedHeight(headerHeight + shown);
    layoutOverallView();
}

void DiskUsageSectionVC::animateExpandablePart(double target, std::function<void()> completion)
{
    AnimationGroup::run(this, expandDuration,
        { { m_expandablePartHeight, target, [this](double value) { setExpandablePartHeight(value); } } },
        std::move(completion), m_clock);
}

void DiskUsageSectionVC::expandSection()
{
    m_isSectionExpanded = true;
    m_diagramVC->setCursorChangingEnabled(false);
    animateExpandablePart(expandedHeight, [this] {
        if (m_sectionExpandedStateHandler)
            m_sectionExpandedStateHandler->setIsDiskUsageSectionExpanded(m_isSectionExpanded);
        m_diagramVC->setCursorChangingEnabled(true);
    });
}

void DiskUsageSectionVC::collapseSection()
{
    m_isSectionExpanded = false;
    m_diagramVC->setCursorChangingEnabled(false);
    animateExpandablePart(collapsedHeight, [this] {
        if (m_sectionExpandedStateHandler)
            m_sectionExpandedStateHandler->setIsDiskUsageSectionExpanded(m_isSectionExpanded);
    });
}

void DiskUsageSectionVC::showView(int category)
{
    const std::optional<DiskUsageCategoryType> type = DiskUsageCategory::fromRawValue(category);
    if (!type || m_isScanning || m_isAnimating || !m_filesInfo.count(category))
        return;
    m_disclosureDiskUsageSectionBtn->setIsExpanded(true);
    const double opening = m_isSectionExpanded ? 0.0 : openBeforeSlideDuration;
    m_isSectionExpanded = true;
    if (m_sectionExpandedStateHandler)
        m_sectionExpandedStateHandler->setIsDiskUsageSectionExpanded(true);
    // Nothing may start another page change while the section opens.
    m_isAnimating = true;
    AnimationGroup::run(
        this, opening,
        { { m_expandablePartHeight, expandedHeight,
            [this](double value) { setExpandablePartHeight(value); } } },
        [this, type] {
            const double w = width();
            auto* details = m_diskUsageDetailedInfoNavigationVC;
            if (m_state == AdState::overall)
                details->setGeometry(rect());
            setDetailedViewOpacity(0.0);
            details->hide();
            details->setCurrentCategory(*type);
            m_overallViewX = 0.0;
            layoutOverallView();
            details->show();
            details->raise();
            m_disclosureDiskUsageSectionBtn->button()->setEnabled(false);
            AnimationGroup::run(
                this, slideDuration,
                { { 0.0, -w,
                      [this](double value) {
                          m_overallViewX = value;
                          layoutOverallView();
                      } },
                    { 0.0, 1.0, [this](double value) { setDetailedViewOpacity(value); } } },
                [this, type] {
                    m_overallView->hide();
                    m_state = adStateForCategory(*type);
                    saveLastState(DiskUsageCategory::rawValue(*type));
                    m_isAnimating = false;
                    m_disclosureDiskUsageSectionBtn->button()->setEnabled(true);
                },
                m_clock);
        },
        m_clock);
    m_disclosureDiskUsageSectionBtn->setIsExpanded(true);
}

void DiskUsageSectionVC::returnToOverallSection()
{
    auto* details = m_diskUsageDetailedInfoNavigationVC;
    if (!details || m_isAnimating)
        return;
    const double w = width();
    setOverallViewOpacity(0.0);
    m_overallViewX = 0.0;
    layoutOverallView();
    m_overallView->show();
    m_isAnimating = true;
    m_disclosureDiskUsageSectionBtn->button()->setEnabled(false);
    AnimationGroup::run(
        this, slideDuration,
        { { static_cast<double>(details->x()), w,
              [details](double value) { details->move(static_cast<int>(std::lround(value)), 0); } },
            { 0.0, 1.0, [this](double value) { setOverallViewOpacity(value); } } },
        [this, details] {
            m_state = AdState::overall;
            details->hide();
            m_isAnimating = false;
            m_disclosureDiskUsageSectionBtn->button()->setEnabled(true);
        },
        m_clock);
}

void DiskUsageSectionVC::launchApp(int category)
{
    if (m_diskUsageAppsLauncher)
        m_diskUsageAppsLauncher->launchApp(category);
}

bool DiskUsageSectionVC::ifAppExistForType(int category)
{
    return m_diskUsageAppsLauncher && m_diskUsageAppsLauncher->ifAppExistForType(category);
}

std::shared_ptr<DiskUsageFileInfoProtocol> DiskUsageSectionVC::getInfoForCategory(int category)
{
    const auto found = m_filesInfo.find(category);
    return found == m_filesInfo.end() ? nullptr : found->second;
}

void DiskUsageSectionVC::saveLastState(int category)
{
    const std::optional<DiskUsageCategoryType> type = DiskUsageCategory::fromRawValue(category);
    if (!type)
        return;
    platform::UserDefaults::standard().setInteger(
        lastViewedSearchResultsKey, static_cast<qint64>(adStateForCategory(*type)));
}

void DiskUsageSectionVC::setDetailedViewOpacity(double opacity)
{
    setSectionWidgetOpacity(m_diskUsageDetailedInfoNavigationVC, opacity);
}

void DiskUsageSectionVC::setOverallViewOpacity(double opacity)
{
    setSectionWidgetOpacity(m_overallView, opacity);
}

void DiskUsageSectionVC::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutOverallView();
    if (m_state != AdState::overall && !m_isAnimating)
        m_diskUsageDetailedInfoNavigationVC->setGeometry(rect());
}

void DiskUsageSectionVC::layoutOverallView()
{
    if (!m_overallView)
        return;
    m_overallView->setGeometry(static_cast<int>(std::lround(m_overallViewX)), 0, width(), height());
    const int inner = std::max(0, width() - 2 * sectionMargin);
    m_diskUsageDiagramContainer->setGeometry(sectionMargin, 0, inner, sectionBarHeight);
    const int rowsTop = sectionBarHeight + 6;
    m_categoriesContainer->setGeometry(
        sectionMargin - 4, rowsTop, inner + 8, 4 * sectionRowHeight + 3 * sectionRowSpacing);
    int y = 0;
    for (const DiskUsageCategoryType category : DiskUsageCategory::allCases()) {
        m_categoryContainers.at(category)->setGeometry(0, y, inner + 8, sectionRowHeight);
        y += sectionRowHeight + sectionRowSpacing;
    }
}
