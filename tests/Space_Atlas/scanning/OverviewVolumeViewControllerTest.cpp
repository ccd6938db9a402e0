/*
 * Tests the panel that shows up to four name and value rows for an item, and the function that
 * builds such rows for folders and volumes. The panel tests share a fixture whose parameter source
 * is a callback reading rowCount, so a test sets rowCount first and then calls updateWithItem. The
 * last two tests call informationParameters directly on items over a temporary tree, and the
 * volume test supplies the sizes through lambdas.
 */
#include "Space_Atlas/scanning/OverviewVolumeViewController.h"
#include "Space_Atlas/scan/FolderItem.h"
#include "Space_Atlas/scan/VolumeDescription.h"
#include "Space_Atlas/scan/VolumeItem.h"
#include "Space_Atlas/scanning/AttributedTextField.h"
#include "Space_Atlas/scanning/TopLevelItemInformation.h"
#include "VLCommonCocoaControls/AttributedTextLabel.h"
#include "VLCommonCocoaControls/RightPanelBackgroundView.h"
#include "support/TempTree.h"

#include <QApplication>
#include <QMouseEvent>

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Builds rows numbered from 0, where row 1 has no tooltip. A count of 3 gives "Tip 0", nothing and
// "Tip 2".
std::vector<ItemParameter> parameters(int count)
{
    std::vector<ItemParameter> rows;
    for (int index = 0; index < count; ++index) {
        rows.push_back({ QStringLiteral("Name %1").arg(index), QStringLiteral("Value %1").arg(index),
            index == 1 ? std::nullopt : std::optional<QString>(QStringLiteral("Tip %1").arg(index)) });
    }
    return rows;
}

struct OverviewPanelTest : ::testing::Test {
    OverviewVolumeViewController panel;
    FolderItem row { QByteArrayLiteral("/tmp"), QStringLiteral("tmp") };
    int rowCount = 0;

    void SetUp() override
    {
        // The callback reads rowCount at each call, so a test changes the number of rows without
        // setting the source again.
        panel.setParametersSource([this](const TopLevelItem&) { return parameters(rowCount); });
        panel.resize(320, 480);
        panel.show();
        // Lets the pending show and layout events run before a test reads any geometry.
        QApplication::processEvents();
    }

    // Counts the rows that are not hidden, and checks on the way that a row's name and value
    // labels are hidden together. isHidden looks at the label's own flag, so the count does not
    // depend on whether the parents are on screen.
    int shownRows() const
    {
        int shown = 0;
        for (qsizetype index = 0; index < panel.pLabels().size(); ++index) {
            EXPECT_EQ(panel.pLabels()[index]->isHidden(), panel.vLabels()[index]->isHidden());
            shown += panel.pLabels()[index]->isHidden() ? 0 : 1;
        }
        return shown;
    }

    // Sends a left-button event straight to the panel, with the position in panel coordinates.
    // sendEvent returns after delivery, so a counter can be checked on the next line.
    void click(QEvent::Type type, QPoint at)
    {
        QMouseEvent event(type, QPointF(at), panel.mapToGlobal(QPointF(at)), Qt::LeftButton, Qt::LeftButton,
            Qt::NoModifier);
        QApplication::sendEvent(&panel, &event);
    }
};

TEST_F(OverviewPanelTest, ShowsAtMostFourRowsAndHidesTheRest)
{
    EXPECT_TRUE(panel.pLabels().isEmpty());
    // The order matters: 5 rows must be cut to 4, and going from 4 to 1 must hide three labels
    // that the earlier updates left visible.
    for (const auto& [count, shown] :
        { std::pair { 2, 2 }, std::pair { 5, 4 }, std::pair { 4, 4 }, std::pair { 1, 1 } }) {
        rowCount = count;
        panel.updateWithItem(row);
        EXPECT_EQ(shownRows(), shown) << count;
    }
    // The last update had one row, yet four labels remain: they are hidden and kept for reuse, not
    // removed.
    EXPECT_EQ(panel.pLabels().size(), 4);
    // The panel adds the colon to the name, while the value is shown as given.
    EXPECT_EQ(panel.pLabels()[0]->stringValue(), QStringLiteral("Name 0:"));
    EXPECT_EQ(panel.vLabels()[0]->stringValue(), QStringLiteral("Value 0"));
    EXPECT_EQ(panel.topItemNameLabel()->stringValue(), QStringLiteral("tmp"));
    EXPECT_EQ(panel.infoLabel()->stringValue(),
        QStringLiteral("Click Start Scanning button to review its content"));
    EXPECT_EQ(panel.volumeInfoContainer()->cornerRadius(), 8.0);
}

TEST_F(OverviewPanelTest, ARowWithoutTooltipLeavesItsValueWithout)
{
    rowCount = 3;
    panel.updateWithItem(row);
    EXPECT_EQ(panel.vLabels()[0]->toolTip(), QStringLiteral("Tip 0"));
    EXPECT_TRUE(panel.vLabels()[1]->toolTip().isEmpty());
    EXPECT_EQ(panel.vLabels()[2]->toolTip(), QStringLiteral("Tip 2"));
}

TEST_F(OverviewPanelTest, OnlyADoubleClickInsideTheBoxStartsTheScan)
{
    rowCount = 2;
    panel.updateWithItem(row);
    // The new rows can move the box, so layout has to settle before its centre is taken.
    QApplication::processEvents();
    const QPoint inside = panel.volumeInfoContainer()->geometry().center();
    const QPoint outside(2, 2);

    // No scan action is set yet, so this double click has to pass without calling anything.
    click(QEvent::MouseButtonDblClick, inside);

    int scans = 0;
    panel.setScanAction([&] { ++scans; });
    // A single press inside and a double click outside must both leave the count at 0.
    click(QEvent::MouseButtonPress, inside);
    click(QEvent::MouseButtonDblClick, outside);
    EXPECT_EQ(scans, 0);
    click(QEvent::MouseButtonDblClick, inside);
    EXPECT_EQ(scans, 1);
}

TEST(TopLevelItemInformationTest, FolderRowsTellKindDatesAndWhere)
{
    testsupport::TempTree tree;
    const QString folder = tree.mkdir(QStringLiteral("parent/Pictures"));
    FolderItem row(QFile::encodeName(folder), QStringLiteral("Pictures"));
    // The dates are read from the folder and put on the row first, which the Modified check below
    // relies on.
    row.setDates(RowDates::read(row.getPath()));

    const std::vector<ItemParameter> rows = TopLevelItemInformation::informationParameters(row);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].name, QStringLiteral("Kind"));
    EXPECT_EQ(rows[0].value, QStringLiteral("Folder"));
    EXPECT_EQ(rows[1].name, QStringLiteral("Created"));
    EXPECT_EQ(rows[2].name, QStringLiteral("Modified"));
    EXPECT_NE(rows[2].value, QStringLiteral("-"));
    // The value is the name of the containing folder, and the tooltip carries its full path.
    EXPECT_EQ(rows[3],
        (ItemParameter {
            QStringLiteral("Where"), QStringLiteral("parent"), tree.path(QStringLiteral("parent")) }));

    // Nothing exists at this path, so the kind falls back to a dash.
    FolderItem gone(QFile::encodeName(tree.path(QStringLiteral("gone"))), QStringLiteral("gone"));
    EXPECT_EQ(TopLevelItemInformation::informationParameters(gone)[0].value, QStringLiteral("-"));
}

TEST(TopLevelItemInformationTest, VolumeRowsTellCapacityAvailableAndType)
{
    testsupport::TempTree tree;
    VolumeDescription description;
    description.path = QFile::encodeName(tree.mkdir(QStringLiteral("mnt")));
    description.name = QStringLiteral("disk");
    description.size = 1000;
    // This differs on purpose from the 300 bytes the sizes source reports: the expected "300 B"
    // shows that the source is used and not the description.
    description.freeSize = 10;
    VolumeItem volume(description);
    volume.setDAVolumeKind(QStringLiteral("ext4"));
    // 400 bytes are free, 100 of them kept for root: 300 are available to the user.
    const MountedVolumes::SizesSource sizes = [&](const QString& path) {
        EXPECT_EQ(path, description.path);
        return std::optional<MountedVolumes::Sizes>(MountedVolumes::Sizes { 1000, 400, 10, 300 });
    };

    const std::vector<ItemParameter> rows = TopLevelItemInformation::informationParameters(volume, sizes);
    ASSERT_EQ(rows.size(), 4u);
    // The mount point is a folder to the type database, but the row is a volume.
    EXPECT_EQ(
        rows[0], (ItemParameter { QStringLiteral("Kind"), QStringLiteral("Mount Point"), std::nullopt }));
    // Units are decimal: 1000 bytes already make 1 KB, while the 300 below stay in bytes.
    EXPECT_EQ(rows[1], (ItemParameter { QStringLiteral("Capacity"), QStringLiteral("1 KB"), std::nullopt }));
    EXPECT_EQ(
        rows[2], (ItemParameter { QStringLiteral("Available"), QStringLiteral("300 B"), std::nullopt }));
    // The file system name is given as "ext4" and shown in upper case.
    EXPECT_EQ(rows[3], (ItemParameter { QStringLiteral("Type"), QStringLiteral("EXT4"), std::nullopt }));

    volume.setDAVolumeKind(std::nullopt);
    EXPECT_EQ(TopLevelItemInformation::informationParameters(volume, sizes)[3].value, QStringLiteral("-"));

    // Sizes that cannot be read leave the kind alone; a mount point that is gone has no kind.
    const MountedVolumes::SizesSource unreadable = [](const QString&) { return std::nullopt; };
    // Without sizes the Capacity, Available and Type rows all drop out, which leaves one row.
    EXPECT_EQ(TopLevelItemInformation::informationParameters(volume, unreadable).size(), 1u);
    description.path = QFile::encodeName(tree.path(QStringLiteral("unmounted")));
    EXPECT_EQ(TopLevelItemInformation::informationParameters(VolumeItem(description), unreadable)[0].value,
        QStringLiteral("-"));
}

} // namespace
