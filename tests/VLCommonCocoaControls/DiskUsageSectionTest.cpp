/*
 * Tests the whole disk usage section: the header with the used share of the volume, the part that
 * opens and closes, the overall page with its bar and rows, and the slide to the detail pages. The
 * section reaches its host through a search service, a launcher and a flag keeper; the fakes here
 * record what they are asked, and the tests play the service by delivering results by hand. When
 * the section loads from the start, setting its style begins the first search, so results can be
 * delivered only after that. Animations follow a test clock, which lets them be checked midway as
 * well as at the end.
 */
#include "DiskUsageTesting.h"

#include "VLCommonCocoaControls/AttributedTextLabel.h"
#include "VLCommonCocoaControls/ClickableHoverableTextfield.h"
#include "VLCommonCocoaControls/CustomSectionView.h"
#include "VLCommonCocoaControls/DiskUsageDiagramViewController.h"
#include "VLCommonCocoaControls/DiskUsageFileInfo.h"
#include "VLCommonCocoaControls/DiskUsageOverallPage.h"
#include "VLCommonCocoaControls/DiskUsageSectionExpansion.h"
#include "VLCommonCocoaControls/DiskUsageSectionHeader.h"
#include "VLCommonCocoaControls/DiskUsageSectionVC.h"
#include "VLCommonCocoaControls/VLCustomDisclosureButton.h"
#include "VLCommonCocoaControls/VLCustomSpinner.h"
#include "platform/UserDefaults.h"

#include <QDir>
#include <gtest/gtest.h>

#include <sys/statvfs.h>

using namespace DiskUsageTesting;
using DiskUsageCategory::Type;

namespace {

// The host's side: a search service that only records, a launcher and a flag keeper.
class HostSearch : public SearchManagerDelegate {
public:
    void startSearchWithDelegate(WeakReference<FilesInfoFinder> finder, bool forced) override
    {
        // Only a weak reference is handed over; locking it keeps the finder usable for deliver()
        // after this call has returned.
        this->finder = finder.lock();
        // One entry for each full search, so the length of the list gives the number of searches
        // and the value tells whether it was forced.
        fullSearches.push_back(forced);
    }
    void startSearchForType(qint64 category) override { categorySearches.push_back(category); }

    // Answers as the search service would. A full search must have been started first, because
    // finder is null until then.
    void deliver(int category, quint64 size)
    {
        auto info = std::make_shared<DiskUsageFileInfo>();
        info->setFileCategory(category);
        // The junk files' total is built from its parts, so the size goes in as caches; the other
        // categories take it directly.
        if (category == 0)
            info->setCachesSize(size);
        else
            info->setSize(size);
        finder->onSpotlightManagerFoundFilesInfo(info);
    }

    std::shared_ptr<FilesInfoFinder> finder;
    std::vector<bool> fullSearches;
    std::vector<qint64> categorySearches;
};

// Reports just the tool of category 2 as present, which is why that page offers to open its tool.
class HostLauncher : public DiskUsageAppsLauncher {
public:
    void launchApp(int category) override { launched.push_back(category); }
    bool ifAppExistForType(int category) override { return category == 2; }
    std::vector<int> launched;
};

// Writes are logged and do not change expanded, so what the section reads at the start and what it
// reports later can be checked apart.
class HostExpandedFlag : public DiskUsageSectionStateHandler {
public:
    bool isDiskUsageSectionExpanded() const override { return expanded; }
    void setIsDiskUsageSectionExpanded(bool value) override { writes.push_back(value); }
    bool expanded = true;
    std::vector<bool> writes;
};

// It has to be a widget as well, because the section places it in the header's container, where it
// gets a Qt parent.
class CountingSpinner : public QWidget, public VLCustomSpinner {
public:
    void startAnimation() override { ++starts; }
    void stopAnimation() override { ++stops; }
    int starts = 0;
    int stops = 0;
};

// Holds the host's side and the section under test. The section is declared last and so destroyed
// first, which matters because its clock and its volume reader refer back to the fixture.
class DiskUsageSectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Four clearly different colours, so a single pixel tells which category painted it.
        DiskUsageCategory::categoryColors() = { { Type::junkFiles, QColor(255, 0, 0) },
            { Type::duplicateFiles, QColor(0, 0, 255) }, { Type::applications, QColor(0, 160, 0) },
            { Type::largeAndOldFiles, QColor(250, 200, 0) } };
    }
    void TearDown() override
    {
        // The section goes first and takes a spinner placed in it along, which turns the QPointer
        // null. What is left to delete is a spinner that was made for a style but never got a
        // parent.
        section.reset();
        if (spinner && !spinner->parent())
            delete spinner;
        DiskUsageCategory::categoryColors().clear();
    }

    // Replaces any earlier section. A null handler stands for the shared flag here, so a section
    // that really has no handler must be built directly.
    void makeSection(bool loadFromStart, std::shared_ptr<DiskUsageSectionStateHandler> handler = nullptr)
    {
        section
            = std::make_unique<DiskUsageSectionVC>(handler ? handler : flag, search, launcher, loadFromStart);
        // The clock and the reader are in place before a test sets the style, so the first
        // animation and the first reading of the volume already use them.
        section->setClock(clock.function());
        section->setVolumeSpaceReader([this](const QString& path) {
            readPaths << path;
            // Reads the member at the time of the call, so a test can change volume after the
            // section is made.
            return volume;
        });
        section->resize(DiskUsageSectionVC::sectionWidth, section->height());
    }

    DiskUsageSectionVC::UIConfigurator style()
    {
        DiskUsageSectionVC::UIConfigurator look;
        look.volumeLabelStyle = std::make_shared<ColoredTextStyle>();
        look.backgroundColor = QColor(Qt::white);
        look.cornerRadius = 8;
        // The section's spinner dies with the section.
        if (!spinner)
            spinner = new CountingSpinner;
        // Once a section has taken its spinner down the QPointer is null, so a second section in
        // the same test gets a new one.
        look.spinner = spinner.data();
        look.hddUsedLabelStyle = std::make_shared<ColoredTextStyle>();
        look.diskUsageCategoryVCUIConfigurator.nameLabelStyle = std::make_shared<ColoredTextStyle>();
        look.diskUsageCategoryVCUIConfigurator.sizeLabelMainStyle = std::make_shared<ColoredTextStyle>();
        look.diskUsageCategoryVCUIConfigurator.sizeLabelHoverStyle
            = std::make_shared<ColoredTextStyle>(Qt::blue);
        auto& navigation = look.diskUsageDetailedInfoNavigationUIConfigurator;
        navigation.backgroundColor = QColor(Qt::white);
        auto text = std::make_shared<ColoredTextStyle>();
        // Filled by position, so moving or inserting a field in the page style would shift these
        // values.
        navigation.detailedInfoVCUIConfigurator = { text, text, text, QColor(Qt::lightGray), nullptr, {},
            DiskUsageDetailedInfoSectionVC::UIConfigurator { text, text, QColor(235, 235, 235), 4.0 } };
        return look;
    }

    // Moves the time first and then lets the section's animations read it; the other way round
    // they would see the old time. Calls add up, so two calls with 0.15 make 0.3 s.
    void advance(double seconds)
    {
        clock.now += seconds;
        AnimationGroup::advanceAll(section.get());
    }

    // One result for each category, which ends a full search. The sizes add up to 8192, so their
    // shares are 1/2, 1/8, 1/4 and 1/8, and the picture test picks its points in the bar by them.
    void deliverAll()
    {
        search->deliver(0, 4096);
        search->deliver(1, 1024);
        search->deliver(2, 2048);
        search->deliver(3, 1024);
    }

    DiskUsageSectionHeader& header() const { return *section->overallPage().header(); }
    QString percentage() const { return header().hddUsagePercentageLabel()->stringValue(); }
    QString actionTitle() const { return header().overallDetailsButton()->title(); }

    TestClock clock;
    std::shared_ptr<HostSearch> search = std::make_shared<HostSearch>();
    std::shared_ptr<HostLauncher> launcher = std::make_shared<HostLauncher>();
    std::shared_ptr<HostExpandedFlag> flag = std::make_shared<HostExpandedFlag>();
    QPointer<CountingSpinner> spinner;
    // Total first, then free: 100 with 40 free reads as 60%.
    std::optional<DiskUsageSectionVC::VolumeSpace> volume = DiskUsageSectionVC::VolumeSpace { 100, 40 };
    QStringList readPaths;
    std::unique_ptr<DiskUsageSectionVC> section;
};

TEST_F(DiskUsageSectionTest, SearchesUntilAllFourCategoriesHaveAResult)
{
    makeSection(true);
    EXPECT_TRUE(search->fullSearches.empty()) << "nothing is searched before the style";
    EXPECT_EQ(
        section->overallPage().categoriesVCsDict().at(Type::applications)->sizeLabel()->stringValue(), "");
    section->setStyleConfigurator(style());
    EXPECT_EQ(search->fullSearches, std::vector<bool> { true });
    EXPECT_EQ(readPaths, QStringList { "/" });
    EXPECT_EQ(percentage(), "60%");
    EXPECT_TRUE(section->isScanning());
    EXPECT_EQ(actionTitle(), "Scanning...");
    EXPECT_FALSE(header().overallDetailsButton()->isEnabled());
    EXPECT_TRUE(header().hddUsagePercentageLabel()->isHidden()) << "the spinner takes the percentage's turn";
    EXPECT_EQ(spinner->parentWidget(), header().scanningSizeProgressIndicatorContainer());
    EXPECT_EQ(spinner->starts, 1);
    EXPECT_EQ(header().volumeLabel()->stringValue(), "Disk Usage");
    EXPECT_EQ(
        section->overallPage().categoriesVCsDict().at(Type::applications)->sizeLabel()->stringValue(), "...");

    search->deliver(0, 4096);
    search->deliver(1, 1024);
    // The fourth delivery but only the third category, so a plain count of results would wrongly
    // end the search at the next line. The newer 2048 replaces 1024 in both the row and the bar.
    search->deliver(1, 2048);
    search->deliver(2, 2048);
    EXPECT_TRUE(section->isScanning()) << "a repeated category counts once";
    EXPECT_EQ(actionTitle(), "Scanning...");
    EXPECT_EQ(section->overallPage().categoriesVCsDict().at(Type::duplicateFiles)->sizeLabel()->stringValue(),
        "2.00 KB");
    EXPECT_EQ(section->overallPage().diagramVC()->segments().at(Type::duplicateFiles)->size(), 2048);
    // Overrides the getter so that the result reports 7, a number that belongs to none of the four
    // categories.
    class OtherResult : public DiskUsageFileInfo {
    public:
        int fileCategory() const override { return 7; }
    };
    search->finder->onSpotlightManagerFoundFilesInfo(std::make_shared<OtherResult>());
    EXPECT_TRUE(section->isScanning()) << "a category outside the four ends nothing";

    search->deliver(3, 1024);
    EXPECT_FALSE(section->isScanning());
    EXPECT_EQ(actionTitle(), "Manage my Mac");
    EXPECT_TRUE(header().overallDetailsButton()->isEnabled());
    EXPECT_FALSE(header().hddUsagePercentageLabel()->isHidden());
    EXPECT_EQ(spinner->stops, 1);
    // 9216 in all: duplicates count with their second size, and the first one is gone.
    EXPECT_EQ(section->overallPage().diagramVC()->overallSize(), 4096 + 2048 + 2048 + 1024);

    // One category again: its next result ends the search at once.
    section->overallPage().categoriesVCsDict().at(Type::applications)->sizeLabelPressed();
    // Just this category's number goes to the service, while the answer still comes in through the
    // finder kept from the full search.
    EXPECT_EQ(search->categorySearches, std::vector<qint64> { 2 });
    EXPECT_TRUE(section->isScanning());
    search->deliver(2, 512);
    EXPECT_FALSE(section->isScanning());
    EXPECT_EQ(section->overallPage().categoriesVCsDict().at(Type::applications)->sizeLabel()->stringValue(),
        "512 bytes");

    // A full rescan leaves the segments as they were until new results move them.
    section->rescan();
    EXPECT_EQ(section->overallPage().diagramVC()->segments().at(Type::junkFiles)->size(), 4096);
    // The rows, unlike the bar, go back to dots at once.
    EXPECT_EQ(
        section->overallPage().categoriesVCsDict().at(Type::junkFiles)->sizeLabel()->stringValue(), "...");
    search->deliver(0, 1024);
    // Only junk files have a new size, 1024 instead of 4096. The others still count with their
    // last ones, 512 for applications from the single search, which makes 4608.
    EXPECT_EQ(section->overallPage().diagramVC()->overallSize(), 1024 + 2048 + 512 + 1024);

    // The three missing results end the rescan. The button is disabled until then, and click() on
    // a disabled button does nothing.
    search->deliver(1, 1);
    search->deliver(2, 1);
    search->deliver(3, 1);
    header().overallDetailsButton()->click();
    EXPECT_EQ(launcher->launched, std::vector<int> { 0 });
}

TEST_F(DiskUsageSectionTest, TheHeaderReadsTheUsedShareOfTheRootVolume)
{
    EXPECT_EQ(DiskUsageVolumeSpace::usedPercentage(100, 40), 60);
    // The share is cut, not rounded: 2 / 3 is 66.67% and reads as 66.
    EXPECT_EQ(DiskUsageVolumeSpace::usedPercentage(3, 1), 66);
    // A total of zero has no share, and returning nothing also avoids a division by zero.
    EXPECT_EQ(DiskUsageVolumeSpace::usedPercentage(0, 0), std::nullopt);
    EXPECT_EQ(DiskUsageVolumeSpace::usedPercentage(0, 5), std::nullopt);

    // A missing reading and a reading with a zero total lead to the same dash in the header.
    struct Case {
        std::optional<DiskUsageSectionVC::VolumeSpace> space;
        const char* shown;
    };
    const Case cases[] = {
        { DiskUsageSectionVC::VolumeSpace { 3, 1 }, "66%" },
        { DiskUsageSectionVC::VolumeSpace { 0, 0 }, "-" },
        { std::nullopt, "-" },
    };
    for (const Case& c : cases) {
        // Set before the section gets its style, as the header's share is read from it then. Each
        // round builds a new section, since one section keeps what it has read.
        volume = c.space;
        makeSection(true);
        section->setStyleConfigurator(style());
        EXPECT_EQ(percentage(), c.shown);
    }

    // The real reading of "/".
    struct statvfs figures { };
    ASSERT_EQ(::statvfs("/", &figures), 0);
    const auto read = DiskUsageVolumeSpace::read("/");
    ASSERT_TRUE(read);
    // As df: used = blocks - free blocks, and the share is used / (used + available), so the
    // blocks reserved for root count neither as used nor as free. Other programs write to the
    // disk between the two readings: a small tolerance.
    const double reserved = double(figures.f_bfree - figures.f_bavail) * double(figures.f_frsize);
    const double size = double(figures.f_blocks) * double(figures.f_frsize);
    // Used plus available is (blocks - bfree) + bavail, the same as all blocks less the reserved
    // ones, so total is compared with size - reserved.
    EXPECT_NEAR(double(read->total), size - reserved, size * 0.01);
    EXPECT_LE(read->free, read->total);
    // A volume 40% used with 5% reserved for root reads 42%, not the 45% of used + reserved.
    const quint64 blocks = 1000;
    const quint64 freeBlocks = 600;
    const quint64 availableBlocks = 550;
    // Here the total is 1000 - 600 + 550 = 950 and the used part 950 - 550 = 400, and 400 / 950 =
    // 42.1%. Taking all 1000 blocks as the total would give 450 / 1000 = 45%.
    EXPECT_EQ(
        DiskUsageVolumeSpace::usedPercentage(blocks - freeBlocks + availableBlocks, availableBlocks), 42);
    // A path that does not exist gives an empty result instead of zeros.
    EXPECT_FALSE(DiskUsageVolumeSpace::read(QDir::tempPath() + "/no such folder"));
}

TEST_F(DiskUsageSectionTest, ExpandingAndCollapsingAnimateAndTellTheHandlerAtTheEnd)
{
    makeSection(true);
    EXPECT_EQ(section->expansion().height(), 137.0);
    section->setStyleConfigurator(style());
    advance(0.3);
    // The opening state is reported too, once its animation has ended.
    EXPECT_EQ(flag->writes, std::vector<bool> { true });
    EXPECT_TRUE(section->overallPage().diagramVC()->isCursorChangingEnabled());

    section->disclosureDiskUsageSectionBtnPressed();
    EXPECT_FALSE(section->expansion().isExpanded());
    // The bar stops changing the cursor as soon as the collapse begins, not when it ends.
    EXPECT_FALSE(section->overallPage().diagramVC()->isCursorChangingEnabled());
    advance(0.15);
    // Halfway through the 0.3 s the height must lie strictly between its two ends, whatever the
    // easing.
    EXPECT_GT(section->expansion().height(), 0.0);
    EXPECT_LT(section->expansion().height(), 137.0);
    EXPECT_EQ(flag->writes.size(), 1u) << "written once the collapse ends";
    advance(0.15);
    EXPECT_EQ(section->expansion().height(), 0.0);
    // The section's own height follows the part that closes, leaving just the header.
    EXPECT_EQ(section->height(), DiskUsageSectionVC::headerHeight);
    EXPECT_EQ(flag->writes, (std::vector<bool> { true, false }));
    EXPECT_FALSE(section->overallPage().diagramVC()->isCursorChangingEnabled());

    section->disclosureDiskUsageSectionBtnPressed();
    advance(0.3);
    EXPECT_EQ(section->expansion().height(), 137.0);
    EXPECT_EQ(flag->writes.back(), true);
}

TEST_F(DiskUsageSectionTest, WithoutLoadingFromStartTheFirstPressLoads)
{
    flag->expanded = true;
    makeSection(false);
    section->setStyleConfigurator(style());
    advance(0.3);
    EXPECT_TRUE(search->fullSearches.empty());
    EXPECT_EQ(section->expansion().height(), 0.0);
    EXPECT_EQ(flag->writes, std::vector<bool> { false }) << "the initial state overrides the handler";
    // The volume could give 60% here, but a section that has not loaded shows a dash.
    EXPECT_EQ(percentage(), "-");
    EXPECT_EQ(actionTitle(), "Analyze Disk");
    EXPECT_TRUE(header().disclosureButton()->isHidden());

    // The same press means different things by state: the first one loads the section and starts
    // the search, and once all results are in, the next one launches category 0 without searching
    // again.
    section->detailsButtonPressed();
    EXPECT_TRUE(section->loaded());
    EXPECT_EQ(search->fullSearches.size(), 1u);
    EXPECT_FALSE(header().disclosureButton()->isHidden());
    deliverAll();
    section->detailsButtonPressed();
    EXPECT_EQ(launcher->launched, std::vector<int> { 0 });
    EXPECT_EQ(search->fullSearches.size(), 1u);
}

TEST_F(DiskUsageSectionTest, WithoutAHandlerTheSectionStartsOpen)
{
    // Built directly, because makeSection would put the shared flag in place of the null handler.
    section = std::make_unique<DiskUsageSectionVC>(nullptr, nullptr, nullptr, true);
    EXPECT_TRUE(section->expansion().isExpanded());
    EXPECT_EQ(section->expansion().height(), 137.0);
    EXPECT_FALSE(section->ifAppExistForType(2));
    // Without a launcher the question above is answered with no, and this call must simply return.
    section->launchApp(2);
    section->setStyleConfigurator(style());
    EXPECT_TRUE(section->isScanning()) << "no search service: the search never ends";
}

TEST_F(DiskUsageSectionTest, RowsSlideToTheDetailsAndBackAndTheLastCategoryIsKept)
{
    makeSection(true);
    section->setStyleConfigurator(style());
    advance(0.3);
    section->showView(2);
    EXPECT_EQ(section->state(), AdState::overall) << "nothing while searching";
    deliverAll();
    // 9 is none of the four categories, so the request is dropped even though the search is over.
    section->showView(9);
    EXPECT_EQ(section->state(), AdState::overall);

    section->showView(2);
    EXPECT_TRUE(section->isAnimating());
    // The details are shown as soon as the slide starts, so they can be seen coming in; the
    // overall page is hidden only when the slide has ended.
    EXPECT_FALSE(section->diskUsageDetailedInfoNavigationVC()->isHidden());
    EXPECT_EQ(section->diskUsageDetailedInfoNavigationVC()->currentCategory(), Type::applications);
    EXPECT_EQ(section->diskUsageDetailedInfoNavigationVC()
                  ->detailedInfoVCs()
                  .at(Type::applications)
                  ->actionButton()
                  ->title(),
        "Open Lumo Sweeper");
    // Half of the slide, which is over after 1 s, so the overall page must be partly out on the
    // left.
    advance(0.5);
    EXPECT_LT(section->overallPage().view()->x(), 0);
    EXPECT_GT(section->overallPage().view()->x(), -section->width());
    section->showView(1);
    EXPECT_EQ(section->diskUsageDetailedInfoNavigationVC()->currentCategory(), Type::applications)
        << "ignored during the slide";
    advance(0.5);
    EXPECT_FALSE(section->isAnimating());
    EXPECT_EQ(section->state(), AdState::applicationsUnused);
    EXPECT_TRUE(section->overallPage().view()->isHidden());
    // The stored value is not the category number: category 2 is kept as 4. The table further down
    // lists all four pairs.
    EXPECT_EQ(
        platform::UserDefaults::standard().integerForKey(DiskUsageSectionVC::lastViewedSearchResultsKey), 4);

    section->diskUsageDetailedInfoNavigationVC()->backArrowPressed();
    // The overall page is visible again from the first moment of the way back, while the details
    // stay until the end.
    EXPECT_FALSE(section->overallPage().view()->isHidden());
    advance(1.0);
    EXPECT_EQ(section->state(), AdState::overall);
    EXPECT_TRUE(section->diskUsageDetailedInfoNavigationVC()->isHidden());
    EXPECT_EQ(section->overallPage().view()->x(), 0);

    // From a collapsed section the part opens first, then the page slides.
    section->disclosureDiskUsageSectionBtnPressed();
    advance(0.3);
    section->showView(3);
    // The part has reached its full height by now, and the further second below covers the page's
    // slide.
    advance(0.15);
    EXPECT_EQ(section->expansion().height(), 137.0);
    advance(1.0);
    EXPECT_EQ(section->state(), AdState::unusedFiles);
    EXPECT_EQ(
        platform::UserDefaults::standard().integerForKey(DiskUsageSectionVC::lastViewedSearchResultsKey), 3);

    // The pairs follow no simple formula: 0 and 1 are stored one higher, 2 as 4 and 3 as itself.
    // The values go to the user defaults, so a changed mapping could misread what an earlier run
    // has stored.
    const std::pair<int, int> stored[] = { { 0, 1 }, { 1, 2 }, { 2, 4 }, { 3, 3 } };
    for (const auto& [category, value] : stored) {
        section->saveLastState(category);
        EXPECT_EQ(
            platform::UserDefaults::standard().integerForKey(DiskUsageSectionVC::lastViewedSearchResultsKey),
            value);
    }
}

TEST_F(DiskUsageSectionTest, TheOverallPageShowsTheBarAndTheRows)
{
    makeSection(true);
    QWidget window;
    section->setParent(&window);
    section->setStyleConfigurator(style());
    advance(0.3);
    deliverAll();
    // Gives the animations that the results started time to run before the picture is taken.
    advance(0.5);
    window.resize(section->size());
    window.show();
    const QImage image = grabWidget(window);
    // An unset variable reads as an empty array, so the pictures are written only when a folder is
    // named, and no check depends on them.
    if (const QByteArray folder = qgetenv("DISK_USAGE_SNAPSHOT_DIR"); !folder.isEmpty())
        image.save(QString::fromLocal8Bit(folder) + "/disk-usage-section.png");

    // The bar: junk files take half of it in red, duplicates an eighth in blue, applications a
    // quarter in green; the results came before the window was shown, so the bar shared its
    // final width out again.
    QWidget* bar = section->overallPage().diagramVC();
    const QPoint barOrigin = bar->mapTo(&window, QPoint(0, 0));
    const int barWidth = bar->width();
    const int barMiddle = barOrigin.y() + bar->height() / 2;
    // Each point is the middle of its segment: red covers 0 to 1/2, so 1/4; blue 1/2 to 5/8, so
    // 9/16; green 5/8 to 7/8, so 3/4. This leaves the most room for rounding at the edges.
    EXPECT_EQ(image.pixel(barOrigin.x() + barWidth / 4, barMiddle), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(barOrigin.x() + barWidth * 9 / 16, barMiddle), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(barOrigin.x() + barWidth * 3 / 4, barMiddle), qRgb(0, 160, 0));
    // Each row's marker in its category's colour.
    auto* marker = section->overallPage().categoriesVCsDict().at(Type::largeAndOldFiles)->coloredMarker();
    // The grab covers the whole window, so the marker's centre has to be turned into window
    // coordinates first.
    const QPoint centre = marker->mapTo(&window, marker->rect().center());
    EXPECT_EQ(image.pixel(centre), qRgb(250, 200, 0));

    // The junk files page after the slide: its marker in red over the navigation's panel.
    section->showView(0);
    advance(1.0);
    const QImage details = grabWidget(window);
    if (const QByteArray folder = qgetenv("DISK_USAGE_SNAPSHOT_DIR"); !folder.isEmpty())
        details.save(QString::fromLocal8Bit(folder) + "/disk-usage-details.png");
    auto* pageMarker = section->diskUsageDetailedInfoNavigationVC()
                           ->detailedInfoVCs()
                           .at(Type::junkFiles)
                           ->coloredMarker();
    EXPECT_EQ(details.pixel(pageMarker->mapTo(&window, pageMarker->rect().center())), qRgb(255, 0, 0));
    // Must come before the window goes out of scope: a Qt parent deletes its children, and the
    // section already belongs to the unique_ptr, which would delete it a second time.
    section->setParent(nullptr);
}

} // namespace
