/*
 * Gives volume and folder rows to a VolumeGeneralInfoView and checks the texts, icon and size
 * background it ends up with. A row starts without a scanned root and gets one later, so the same
 * view is seen before and after a scan. configureWith is called again after each change to a row
 * or its root, and the labels are read after that. Expected sizes go through the production
 * formatter, and one case also pins its output.
 */
#include "Space_Atlas/scanning/VolumeGeneralInfoView.h"
#include "PixelProbe.h"
#include "Space_Atlas/scan/FileSystemTree.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/Geometrics.h"
#include "Space_Atlas/scan/VolumeSystemItem.h"
#include "Space_Atlas/scanning/AttributedTextField.h"
#include "Space_Atlas/textkit/FigmaColor.h"
#include "VLCocoaPackage/ColoredView.h"
#include "VolumeListFixture.h"

#include <QFileInfo>
#include <QLabel>

namespace {

struct VolumeGeneralInfoViewTest : ::testing::Test {
    testsupport::TempTree tree;
    VolumeGeneralInfoView header;
    std::shared_ptr<FileSystemTree> scanTree = FileSystemTree::create();

    QString sizeText() const { return header.sizeLabel()->stringValue(); }
    static QString size(std::int64_t bytes) { return Geometrics::convertToStringFromFileSize(bytes); }
};

TEST_F(VolumeGeneralInfoViewTest, VolumeShowsItsCapacityUntilAScanTellsWhatIsAvailable)
{
    const auto volume = makeVolume(
        tree.mkdir(QStringLiteral("disk")), QStringLiteral("disk"), QStringLiteral("PCI-Express"));
    header.configureWith(*volume);
    // Without a scanned root the text is getsize() behind "Size: ", with no mention of free space.
    EXPECT_EQ(sizeText(), QStringLiteral("Size: ") + size(volume->getsize()));
    EXPECT_EQ(header.itemNameLabel()->stringValue(), QStringLiteral("disk"));
    EXPECT_EQ(header.itemNameLabel()->toolTip(), QStringLiteral("disk"));
    EXPECT_FALSE(header.itemIconImgView()->pixmap().isNull());

    VolumeSystemItem* root
        = VolumeSystemItem::initWithPath(*scanTree, volume->getPath(), 64'000'000'000, 2'500'000'000);
    // Aliasing shared_ptr: it points at the root but owns a share of the tree, which keeps the
    // root's memory alive. A shared_ptr made from the root alone would delete a node the tree
    // provides.
    volume->setScannedRoot(std::shared_ptr<FolderSystemItem>(scanTree, root));
    header.configureWith(*volume);
    EXPECT_EQ(sizeText(), size(2'500'000'000) + QStringLiteral(" available of ") + size(64'000'000'000));

    // Available is what the user can write: the blocks kept for root are free but not available.
    root->setVolAvailableSize(1'700'000'000);
    // The explicit available size now wins over the free size given at creation: 1'700'000'000
    // replaces 2'500'000'000, while the total stays at 64'000'000'000.
    header.configureWith(*volume);
    EXPECT_EQ(sizeText(), size(1'700'000'000) + QStringLiteral(" available of ") + size(64'000'000'000));
}

TEST_F(VolumeGeneralInfoViewTest, FolderShowsTheSizeOfItsLastScan)
{
    const QString path = tree.mkdir(QStringLiteral("Projects"));
    FolderItem folder(QFile::encodeName(path), QStringLiteral("Projects"));
    header.configureWith(folder);
    EXPECT_EQ(sizeText(), QStringLiteral("Size: ") + size(0));
    EXPECT_EQ(header.itemNameLabel()->stringValue(), QStringLiteral("Projects"));

    FolderSystemItem* root = FolderSystemItem::initWithPathSizeNoParent(
        scanTree->mainArena(), QFile::encodeName(path), nullptr, 0, false, 0, false, false);
    // The root starts at size zero, so its total is exactly this amount.
    root->increaseTotalSize(3'400'000);
    folder.setScannedRoot(std::shared_ptr<FolderSystemItem>(scanTree, root));
    header.configureWith(folder);
    EXPECT_EQ(sizeText(), QStringLiteral("Size: ") + size(3'400'000));
    // Units are powers of 1000: 3'400'000 / 1'000'000 gives 3.4, where 1024-based units would give
    // about 3.2.
    EXPECT_EQ(size(3'400'000), QStringLiteral("3.4 MB"));
}

TEST_F(VolumeGeneralInfoViewTest, SizeSitsOnARoundedBackground)
{
    const auto volume = makeVolume(tree.mkdir(QStringLiteral("disk")), QStringLiteral("disk"), QString());
    header.resize(420, 48);
    header.configureWith(*volume);
    header.show();
    EXPECT_EQ(header.sizeContainer()->cornerRadius(), 12.0);
    EXPECT_EQ(header.sizeContainer()->backgroundColor(), FigmaColor(FigmaColor::dark_3__24percents_).color());

    const QColor window(255, 255, 255);
    const QImage image = PixelProbe::grabOver(header, window);
    const QWidget* pill = header.sizeContainer();
    // Inside the pill the background is darkened; at its rounded corner it is not.
    EXPECT_FALSE(PixelProbe::near(
        PixelProbe::colorAt(image, &header, pill, QPoint(6, pill->height() / 2)), window, 10));
    // With a radius of 12 the arc is centred at (12, 12), about 17 points from (0, 0). The corner
    // pixel therefore lies outside the pill and keeps the white window colour.
    EXPECT_TRUE(PixelProbe::near(PixelProbe::colorAt(image, &header, pill, QPoint(0, 0)), window, 10));
}

} // namespace
