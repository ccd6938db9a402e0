/*
 * Builds two pages in one stacked layout and switches between them. In updateWithItem the item's
 * dynamic type picks the page: a volume-list row goes to the overview page, another item to the
 * results page. The results header is filled separately, by refreshItemInfoWithTopLevelItem, so a
 * page switch leaves its content as it was.
 */
#include "Space_Atlas/scanning/ScanOverviewPanel.h"

#include "Space_Atlas/promotion/PromoManager.h"
#include "Space_Atlas/scan/TopLevelItem.h"
#include "Space_Atlas/scanning/AttributedTextField.h"
#include "Space_Atlas/scanning/OverviewVolumeViewController.h"
#include "Space_Atlas/scanning/VolumeGeneralInfoView.h"
#include "Space_Atlas/textkit/MarkupBridge.h"
#include "Space_Atlas/textkit/TextStyleApplierGenerator.h"

#include <QStackedLayout>
#include <QVBoxLayout>

// The pages are made without a parent; adding them to the stacked layout, which is installed on
// this panel, makes them its children, and Qt deletes them with it.
ScanOverviewPanel::ScanOverviewPanel(QWidget* parent)
    : QWidget(parent)
    , m_layouts(new QStackedLayout(this))
    , m_overviewPage(new QWidget)
    , m_overviewVC(new OverviewVolumeViewController)
    , m_resultsPage(new QWidget)
    , m_topLevelInfoContainer(new VolumeGeneralInfoView)
    , m_filesContainer(new QWidget)
{
    auto* overview = new QVBoxLayout(m_overviewPage);
    overview->setContentsMargins(0, 40, 0, 0);
    auto* appName = new AttributedTextField;
    appName->setAttributedStringValue(
        TextStyleApplierGenerator::generate(FigmaColor::text_caption2__78percents_, FigmaTextStyle::style26,
            std::nullopt, TextAttributes::TextAlignment::Center)
            ->convertString(MarkupBridge::prepareString(PromoManager::getAppName())));
    appName->setMinimumHeight(32);
    overview->addWidget(appName);
    // Stretch 1 gives the spare height to the volume view, not to the name above it.
    overview->addWidget(m_overviewVC, 1);

    auto* results = new QVBoxLayout(m_resultsPage);
    results->setContentsMargins(20, 40, 20, 20);
    results->setSpacing(16);
    m_topLevelInfoContainer->setMinimumHeight(VolumeGeneralInfoView::iconSide);
    results->addWidget(m_topLevelInfoContainer);
    results->addWidget(m_filesContainer, 1);

    // The first page added becomes the current one, so the panel starts on the overview and
    // showsResults() is false until a switch.
    m_layouts->addWidget(m_overviewPage);
    m_layouts->addWidget(m_resultsPage);
}

ScanOverviewPanel::~ScanOverviewPanel() = default;

void ScanOverviewPanel::setScanAction(std::function<void()> action)
{
    m_overviewVC->setScanAction(std::move(action));
}

bool ScanOverviewPanel::showsResults() const
{
    return m_layouts->currentWidget() == m_resultsPage;
}

void ScanOverviewPanel::showResults()
{
    m_layouts->setCurrentWidget(m_resultsPage);
}

void ScanOverviewPanel::updateWithItem(VolumeFolderProtocol* item, bool)
{
    // A null item fails this cast as well and then the check below, so the page shown stays.
    if (const auto* row = dynamic_cast<const TopLevelItem*>(item)) {
        m_layouts->setCurrentWidget(m_overviewPage);
        m_overviewVC->updateWithItem(*row);
        return;
    }
    if (item)
        showResults();
}

void ScanOverviewPanel::animateSwitchToScannedStateWithItem(VolumeFolderProtocol*)
{
    showResults();
}

void ScanOverviewPanel::refreshItemInfoWithTopLevelItem(const TopLevelItem& row)
{
    m_topLevelInfoContainer->configureWith(row);
}
