/*
 * Moves between an overall page with sizes and a detail page for one category, and feeds both from
 * a search run elsewhere. A full scan clears the stored results, raises the scanning flag and
 * calls the search delegate; results come back one by one, are stored by category number and are
 * shown at once. The same store decides whether showView may open a detail page. m_isAnimating
 * keeps one page change from starting during another, and m_overallViewX carries the overall
 * page's horizontal offset into each layout pass.
 */
#include "VLCommonCocoaControls/DiskUsageSectionVC.h"

#include "VLCommonCocoaControls/AnimationGroup.h"
#include "VLCommonCocoaControls/CustomSectionView.h"
#include "VLCommonCocoaControls/DiskUsageDiagramViewController.h"
#include "VLCommonCocoaControls/DiskUsageLocalizable.h"
#include "VLCommonCocoaControls/DiskUsageOverallPage.h"
#include "VLCommonCocoaControls/DiskUsageSectionExpansion.h"
#include "VLCommonCocoaControls/VLCustomDisclosureButton.h"
#include "platform/UserDefaults.h"

#include <QGraphicsOpacityEffect>

#include <cmath>
#include <limits>

namespace {

// Stands in for the used share before the first scan, and when the volume cannot be read or has a
// total of zero.
QString noPercentageText()
{
    return QStringLiteral("-");
}

// An opacity effect paints its widget through an offscreen copy: it stays only while the
// widget is not fully opaque.
void setSectionWidgetOpacity(QWidget* widget, double opacity)
{
    if (opacity >= 1.0) {
        // Qt deletes the installed effect here, so no pointer to it may be kept across calls.
        widget->setGraphicsEffect(nullptr);
        return;
    }
    // An effect already in place is reused, so the steps of a fade change one object instead of
    // installing a new one each time.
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
    , m_volumeSpaceReader(&DiskUsageVolumeSpace::read)
{
    setMinimumWidth(sectionWidth);
    m_page = std::make_unique<DiskUsageOverallPage>(this, WeakReference<DiskUsageCategoryDelegate>(this));
    DiskUsageSectionHeader* header = m_page->header();
    connect(header->overallDetailsButton(), &QAbstractButton::clicked, this,
        &DiskUsageSectionVC::detailsButtonPressed);
    header->disclosureButton()->setAction(
        [this](VLCustomDisclosureButton&) { disclosureDiskUsageSectionBtnPressed(); });
    // The expansion is built on a reference to the page, so the page has to exist first. The
    // header declares m_page before m_expansion, which also makes the page outlive it on
    // destruction.
    m_expansion = std::make_unique<DiskUsageSectionExpansion>(
        this, *m_page, std::move(sectionExpandedStateHandler), [this] { layoutOverallView(); });
    m_expansion->restore();
    // This widget is the Qt parent and deletes the detail page; the raw member only points to it.
    m_diskUsageDetailedInfoNavigationVC
        = new DiskUsageDetailedInfoNavigationVC(WeakReference<DiskUsageDetailedViewDelegate>(this), this);
    m_diskUsageDetailedInfoNavigationVC->hide();
    layoutOverallView();
}

DiskUsageSectionVC::~DiskUsageSectionVC() = default;

// The clock is copied to the first three holders and moved into the last one, so the move has to
// stay the final use.
void DiskUsageSectionVC::setClock(AnimationLayer::Clock clock)
{
    m_clock = clock;
    m_expansion->setClock(clock);
    m_page->diagramVC()->setClock(clock);
    m_diskUsageDetailedInfoNavigationVC->setClock(std::move(clock));
}

// The initial state is loaded only from here. Without a style nothing happens at all, and every
// further style loads that state again, which with m_loadFromStart means a new full scan.
void DiskUsageSectionVC::setStyleConfigurator(std::optional<UIConfigurator> configurator)
{
    if (!configurator)
        return;
    m_page->applyStyle(*configurator);
    m_diskUsageDetailedInfoNavigationVC->setStyleConfigurator(
        configurator->diskUsageDetailedInfoNavigationUIConfigurator);
    loadInitialState();
}

void DiskUsageSectionVC::loadInitialState()
{
    if (m_loadFromStart) {
        startLoading();
        return;
    }
    // The waiting look: nothing to open yet, so the section is collapsed and its disclosure button
    // hidden until startLoading brings both back.
    DiskUsageSectionHeader* header = m_page->header();
    header->scanningSizeProgressIndicatorContainer()->hide();
    m_expansion->collapse();
    header->disclosureButton()->setIsExpanded(false);
    header->showPercentageText(noPercentageText());
    header->setActionTitle(DiskUsageLocalizable::analyzeDiskLabel());
    header->disclosureButton()->hide();
}

void DiskUsageSectionVC::startLoading()
{
    DiskUsageSectionHeader* header = m_page->header();
    header->setActionTitle(DiskUsageLocalizable::reviewAndCleanUpTitle());
    header->disclosureButton()->show();
    m_expansion->expand();
    header->disclosureButton()->setIsExpanded(true);
    rescanAllCategories();
    updateDiskUsageHeader();
    m_loaded = true;
}

// One button with two jobs. In a section that waits for the user, the first press starts the scan
// and sets m_loaded; later presses open the junk files tool. With m_loadFromStart the first press
// already opens the tool.
void DiskUsageSectionVC::detailsButtonPressed()
{
    if (m_loadFromStart || m_loaded) {
        if (m_diskUsageAppsLauncher)
            m_diskUsageAppsLauncher->launchApp(DiskUsageCategory::rawValue(DiskUsageCategoryType::junkFiles));
        return;
    }
    startLoading();
}

// Both the reading and the percentage may yield nothing, and either case shows the dash. A total
// of 300 with 100 free gives 66.67, shown as 66%.
void DiskUsageSectionVC::updateDiskUsageHeader()
{
    const std::optional<VolumeSpace> space
        = m_volumeSpaceReader ? m_volumeSpaceReader(QStringLiteral("/")) : std::nullopt;
    const std::optional<int> used
        = space ? DiskUsageVolumeSpace::usedPercentage(space->total, space->free) : std::nullopt;
    m_page->header()->showPercentageText(used ? QString::asprintf("%d%%", *used) : noPercentageText());
}

void DiskUsageSectionVC::setScanning(bool scanning)
{
    m_isScanning = scanning;
    m_page->header()->setScanning(scanning);
}

void DiskUsageSectionVC::rescan()
{
    rescanAllCategories();
}

// The old results must go before the search starts: updateFromFilesInfo then counts from zero, and
// showView refuses a category until its new result is in.
void DiskUsageSectionVC::rescanAllCategories()
{
    for (const DiskUsageCategoryType category : DiskUsageCategory::allCases())
        m_filesInfo.erase(DiskUsageCategory::rawValue(category));
    m_page->clearSizes();
    setScanning(true);
    if (m_searchManagerDelegate)
        m_searchManagerDelegate->startSearchWithDelegate(WeakReference<FilesInfoFinder>(this), true);
}

// Nothing is erased here, unlike in a full rescan. The old sizes stay on show and still count, so
// with all four categories filled the next result to arrive ends the scan.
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
    // std::move is only a cast; the pointer is taken over inside the assignment, after
    // fileCategory() has been read. A second result for a category replaces the first.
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
        m_page->showSize(category, total);
        ++count;
    }
    // Three results leave the spinner running; the fourth category to get one stops it.
    if (count == 4)
        setScanning(false);
}

void DiskUsageSectionVC::disclosureDiskUsageSectionBtnPressed()
{
    if (m_expansion->isExpanded())
        m_expansion->collapse();
    else
        m_expansion->expand();
}

// Ignored for an unknown number, during a scan, during a page change, and for a category without a
// stored result.
void DiskUsageSectionVC::showView(int category)
{
    const std::optional<DiskUsageCategoryType> type = DiskUsageCategory::fromRawValue(category);
    if (!type || m_isScanning || m_isAnimating || !m_filesInfo.count(category))
        return;
    VLCustomDisclosureButton* disclosure = m_page->header()->disclosureButton();
    disclosure->setIsExpanded(true);
    // Nothing may start another page change while the section opens.
    m_isAnimating = true;
    // The slide is handed over as the follow-up to opening, and the flag raised above falls only
    // when that slide ends, so both count as one page change.
    m_expansion->openThen([this, type] { slideToDetails(*type); });
    disclosure->setIsExpanded(true);
}

void DiskUsageSectionVC::slideToDetails(DiskUsageCategoryType type)
{
    const double w = width();
    auto* details = m_diskUsageDetailedInfoNavigationVC;
    // The slide back leaves the detail page at x = width, so it has to be laid over the section
    // again before it is shown.
    if (m_state == AdState::overall)
        details->setGeometry(rect());
    // Made transparent before show(), or the page would flash at full strength ahead of its fade.
    setDetailedViewOpacity(0.0);
    details->hide();
    details->setCurrentCategory(type);
    m_overallViewX = 0.0;
    layoutOverallView();
    details->show();
    details->raise();
    VLCustomDisclosureButton* disclosure = m_page->header()->disclosureButton();
    disclosure->button()->setEnabled(false);
    // The overall page leaves to the left while the detail page fades in without moving: at a
    // width of 340 the offset runs from 0 to -340 and the opacity from 0 to 1.
    AnimationGroup::run(
        this, slideDuration,
        { { 0.0, -w,
              [this](double value) {
                  m_overallViewX = value;
                  layoutOverallView();
              } },
            { 0.0, 1.0, [this](double value) { setDetailedViewOpacity(value); } } },
        [this, type, disclosure] {
            // Page, state and saved value change only at the end, so state() still reports the
            // overall page during the slide.
            m_page->view()->hide();
            m_state = adStateForCategory(type);
            saveLastState(DiskUsageCategory::rawValue(type));
            m_isAnimating = false;
            disclosure->button()->setEnabled(true);
        },
        m_clock);
}

// The reverse change: the detail page moves out to the right while the overall page fades in
// beneath it. The saved last state is not touched here and keeps the category viewed last.
void DiskUsageSectionVC::returnToOverallSection()
{
    auto* details = m_diskUsageDetailedInfoNavigationVC;
    if (!details || m_isAnimating)
        return;
    const double w = width();
    // The overall page was hidden at an offset of -width. It is made transparent and put back at 0
    // before show(), so it does not appear in the wrong place.
    setOverallViewOpacity(0.0);
    m_overallViewX = 0.0;
    layoutOverallView();
    m_page->view()->show();
    m_isAnimating = true;
    VLCustomDisclosureButton* disclosure = m_page->header()->disclosureButton();
    disclosure->button()->setEnabled(false);
    AnimationGroup::run(
        this, slideDuration,
        { { static_cast<double>(details->x()), w,
              [details](double value) { details->move(static_cast<int>(std::lround(value)), 0); } },
            { 0.0, 1.0, [this](double value) { setOverallViewOpacity(value); } } },
        [this, details, disclosure] {
            m_state = AdState::overall;
            details->hide();
            m_isAnimating = false;
            disclosure->button()->setEnabled(true);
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

// Null for a category without a result, which includes the time between a full rescan and the
// arrival of its new result.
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
    // The stored number is that of the AdState, not the category number passed in.
    platform::UserDefaults::standard().setInteger(
        lastViewedSearchResultsKey, static_cast<qint64>(adStateForCategory(*type)));
}

void DiskUsageSectionVC::setDetailedViewOpacity(double opacity)
{
    setSectionWidgetOpacity(m_diskUsageDetailedInfoNavigationVC, opacity);
}

void DiskUsageSectionVC::setOverallViewOpacity(double opacity)
{
    setSectionWidgetOpacity(m_page->view(), opacity);
}

void DiskUsageSectionVC::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutOverallView();
    // During a slide the animation has charge of the detail page's position; on the overall page
    // slideToDetails sets the geometry when it is next needed.
    if (m_state != AdState::overall && !m_isAnimating)
        m_diskUsageDetailedInfoNavigationVC->setGeometry(rect());
}

void DiskUsageSectionVC::layoutOverallView()
{
    // The offset stays a double through the slide and is rounded only here: -170.6 places the page
    // at -171.
    if (m_page)
        m_page->layout(static_cast<int>(std::lround(m_overallViewX)), width(), height());
}
