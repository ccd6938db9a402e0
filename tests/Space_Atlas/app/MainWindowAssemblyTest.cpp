#include "support/FakeScheduler.h"

#include "Space_Atlas/app/AppMainWindow.h"
#include "Space_Atlas/app/DiagramScanCommands.h"
#include "Space_Atlas/app/MainWindowAssembly.h"
#include "Space_Atlas/app/PanelWidthConstraint.h"
#include "Space_Atlas/app/ResizePanelView.h"
#include "Space_Atlas/diagram/RadialController.h"
#include "Space_Atlas/diagram/RadialView.h"
#include "Space_Atlas/promotion/PromoManager.h"
#include "Space_Atlas/scan/CModel.h"
#include "Space_Atlas/scan/CSWalkOperation.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/MountedVolumes.h"
#include "Space_Atlas/scan/PathsGenerator.h"
#include "Space_Atlas/scan/TopLevelItem.h"
#include "Space_Atlas/scanning/AttributedTextField.h"
#include "Space_Atlas/scanning/FilesDraggableView.h"
#include "Space_Atlas/scanning/ScanOverviewPanel.h"
#include "Space_Atlas/scanning/VolumeGeneralInfoView.h"
#include "Space_Atlas/scanning/VolumesTableController.h"
#include "Space_Atlas/scanning/VolumesTableView.h"
#include "Space_Atlas/settings/RateDialogDefaults.h"
#include "platform/Sound.h"
#include "platform/UserDefaults.h"
#include "support/TempTree.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <numbers>

namespace {

struct MutedSound : platform::SoundSink {
    void play(const QString&) override { }
};

// The whole main window over a temp home, a favourite folder and no volumes, with the
// controllers' timers on a fake clock.
struct MainWindowAssemblyTest : ::testing::Test {
    testsupport::TempHome home;
    testsupport::TempTree tree;
    QTemporaryDir store;
    platform::UserDefaults defaults { store.filePath(QStringLiteral("defaults.json")) };
    RateDialogDefaults settings { defaults };
    PathsGenerator paths { QStringLiteral("ann"), home.home() };
    FakeScheduler clock;
    std::shared_ptr<platform::SoundSink> previousSound
        = platform::Sound::setSink(std::make_shared<MutedSound>());
    std::unique_ptr<MainWindowAssembly> assembly;
    QString fav;

    void SetUp() override
    {
        fav = tree.mkdir(QStringLiteral("fav"));
        tree.file(QStringLiteral("fav/big.bin"), 600'000);
        tree.file(QStringLiteral("fav/inner/small.bin"), 200'000);
        defaults.setStringList(QStringLiteral("FFolders"), { home.home(), fav });
        defaults.setDouble(ResizePanelView::savePanelWidthKey, 360.0);

        CSTreeController::Environment environment;
        environment.scheduler = &clock;
        environment.settings = &settings;
        environment.paths = &paths;
        environment.volumes = std::make_shared<MountedVolumes>([] { return QByteArray(); },
            [](const QString&) { return std::optional<MountedVolumes::Sizes>(); }, QStringLiteral("/none"),
            QStringLiteral("/none"));
        assembly = std::make_unique<MainWindowAssembly>(environment, &defaults);
        assembly->awakeFromNib();
        assembly->window()->resize(1280, 800);
        assembly->window()->show();
        QApplication::processEvents();
    }

    void TearDown() override
    {
        assembly.reset();
        platform::Sound::setSink(previousSound);
    }
};

TEST_F(MainWindowAssemblyTest, ViewsAndControllersAreWired)
{
    EXPECT_EQ(assembly->sidePanel()->width(), 360);
    EXPECT_EQ(assembly->resizeHandle()->constraint()->panel(), assembly->sidePanel());
    EXPECT_EQ(assembly->dropView()->delegate(), assembly->treeController());
    EXPECT_EQ(assembly->window()->windowTitle(), PromoManager::getAppName());
    EXPECT_EQ(assembly->overview()->parentWidget(), assembly->sidePanel());
    EXPECT_EQ(assembly->radialView()->controller(), assembly->radialController().get());
}

TEST_F(MainWindowAssemblyTest, AScanRequestEndsWithTheFinishedSunburst)
{
    assembly->scanCommands()->startScanFolder(fav);
    CSTreeController& tree = *assembly->treeController();
    EXPECT_EQ(tree.getProcessingVol(), fav);
    EXPECT_TRUE(assembly->overview()->showsResults());
    QTRY_VERIFY_WITH_TIMEOUT(tree.isFinishing(), 10'000);
    QTRY_VERIFY_WITH_TIMEOUT(tree.dirwalker()->currentOperation()->isEnded(), 10'000);
    clock.advance(1000);
    ASSERT_FALSE(tree.isProcessing());

    const std::shared_ptr<TopLevelItem> row = assembly->volumesController()->getObjectForSelectedRow();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getPath(), fav);
    EXPECT_EQ(assembly->radialController()->rootItem(),
        static_cast<VolumeFolderProtocol*>(row->scannedRoot().get()));
    EXPECT_EQ(assembly->overview()->header()->itemNameLabel()->stringValue(), QStringLiteral("fav"));

    // The first ring holds the bigger file, in colour, where the background is dark and grey.
    RadialController& diagram = *assembly->radialController();
    const RadialGeometry geometry = diagram.geometry();
    ASSERT_GE(geometry.subLevels, 1);
    const float radius = (geometry.ringRadius(0) + geometry.ringRadius(1)) / 2;
    const QPointF point = geometry.pointAt(radius, float(geometry.rotationRadians - 0.3));
    const QImage picture = assembly->radialView()->grab().toImage();
    const qreal ratio = picture.devicePixelRatio();
    const QColor ring = picture.pixelColor((point * ratio).toPoint());
    const QColor corner = picture.pixelColor(2, 2);
    EXPECT_GT(ring.hsvSaturation(), 120) << ring.name().toStdString();
    EXPECT_LT(corner.hsvSaturation(), 120) << corner.name().toStdString();
}

} // namespace
