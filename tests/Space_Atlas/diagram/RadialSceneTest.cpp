#include "DiagramFixtures.h"

#include "Space_Atlas/diagram/RadialScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

TEST(RadialScene, TheTurnStandsForTheRootsSizeAndADroppedRootLeavesNothing)
{
    RadialScene scene;
    scene.setBounds(QRectF(0, 0, 800, 600));
    auto row = std::make_shared<FakeRow>(FakeRow::Kind::Volume, QStringLiteral("/mnt/disk"), 1000, 400);
    scene.replaceRoot(row);

    scene.takeRootSizes(false);
    EXPECT_EQ(scene.totalSize(), 400);
    EXPECT_FALSE(scene.drawFreeSector());
    EXPECT_DOUBLE_EQ(scene.fullRatio(), 1.0);

    // With the free sector the turn is the capacity and the occupied part its share.
    row->setUseFreeSector(true);
    scene.takeRootSizes(false);
    EXPECT_EQ(scene.totalSize(), 1000);
    EXPECT_TRUE(scene.drawFreeSector());
    EXPECT_DOUBLE_EQ(scene.fullRatio(), 0.4);
    // While the volume is scanned the rings fill its occupied part.
    scene.takeRootSizes(true);
    EXPECT_EQ(scene.totalSize(), 400);

    // A share of nothing keeps the whole turn rather than dividing by zero.
    scene.setOccupiedShare(0.0);
    EXPECT_DOUBLE_EQ(scene.fullRatio(), 1.0);
    EXPECT_EQ(scene.totalSize(), 400);

    scene.replaceRoot(nullptr);
    scene.takeRootSizes(false);
    EXPECT_EQ(scene.totalSize(), 0);
    EXPECT_EQ(scene.subLevels(), 0);
    EXPECT_FALSE(scene.drawFreeSector());
    EXPECT_EQ(scene.layout({}).sectorCount(), 0u);
}

TEST(RadialScene, TheRotationStaysWithinOneTurn)
{
    constexpr double pi = std::numbers::pi;
    struct Case {
        double radians;
        double expected;
    };
    const Case cases[] = {
        { pi / 4, pi / 4 },
        { 20 * pi + 0.5, 0.5 },
        { -14.5 * pi, -0.5 * pi },
        { std::numeric_limits<double>::quiet_NaN(), pi / 2 },
        { std::numeric_limits<double>::infinity(), pi / 2 },
    };
    RadialScene scene;
    for (const Case& c : cases) {
        scene.setRotation(c.radians);
        EXPECT_NEAR(scene.rotationRadians(), c.expected, 1e-9) << c.radians;
        EXPECT_NEAR(scene.rotationDegrees(), c.expected * 180.0 / pi, 1e-7) << c.radians;
    }
}
