/*
 * Checks how the kit finds its resource bundle and how images and the shared shadow behave. Bundle
 * lookup runs over a temporary directory tree and over the kit's own images. Image operations use
 * a small shape with two representations, to tell when the same image comes back and when a new
 * one is made. The shadow test changes shared state and restores it before it ends.
 */
#include "VLCocoaPackage/PackageBundle.h"
#include "VLCocoaPackage/SharedShadow.h"

#include "KitWindowTesting.h"

#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(PackageBundle, TheFirstCandidateHoldingTheBundleWins)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    QDir(root.path()).mkpath("app/Resources");
    QDir(root.path()).mkpath("code/Resources/VLCocoaPackage");
    QDir(root.path()).mkpath("app/VLCocoaPackage");
    // The first folder does not exist and the second holds no VLCocoaPackage. The third does and
    // wins over the fourth, which has one too but comes later.
    const QStringList candidates { root.filePath("missing"), root.filePath("app/Resources"),
        root.filePath("code/Resources"), root.filePath("app") };
    EXPECT_EQ(PackageBundle::locate(candidates), root.filePath("code/Resources/VLCocoaPackage"));
    EXPECT_EQ(PackageBundle::locate({ root.filePath("app/Resources") }), std::nullopt);
}

TEST(PackageBundle, HoldsTheKitsImages)
{
    const PackageBundle& bundle = PackageBundle::shared();
    EXPECT_EQ(&bundle, &PackageBundle::shared());
    const ImagePtr image = bundle.imageForResource("window_btn_red");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->name(), "window_btn_red");
    EXPECT_EQ(image->size(), QSizeF(12, 12));
    EXPECT_EQ(bundle.imageForResource("no_such_image"), nullptr);
    // A name with path parts finds nothing, although its last part is a known image.
    EXPECT_EQ(bundle.imageForResource("../images/window_btn_red"), nullptr);
}

// Gives 8 by 8 points in two representations: 8 pixels at scale 1 and 16 at scale 2. An opaque
// black square covers pixels 2 to 5 of the small one and the rest is clear, so (3, 3) lies in the
// shape and (0, 0) outside it.
ImagePtr twoSizedImage(bool isTemplate)
{
    QImage small(8, 8, QImage::Format_ARGB32_Premultiplied);
    small.fill(Qt::transparent);
    QPainter painter(&small);
    painter.fillRect(2, 2, 4, 4, Qt::black);
    // Painting has to end before the image is scaled and copied.
    painter.end();
    QImage large = small.scaled(16, 16);
    large.setDevicePixelRatio(2);
    return std::make_shared<Image>(QSizeF(8, 8), QList<QImage> { small, large }, isTemplate, "shape");
}

TEST(ImageOperations, TintingColoursATemplateShapeIntoANewImage)
{
    const ImagePtr plain = twoSizedImage(false);
    EXPECT_EQ(plain->tintedTemplateImage(Qt::red), plain) << "not a template: the very same image";

    const ImagePtr shape = twoSizedImage(true);
    const ImagePtr tinted = shape->tintedTemplateImage(Qt::red);
    ASSERT_NE(tinted, shape);
    EXPECT_FALSE(tinted->isTemplate());
    EXPECT_TRUE(shape->isTemplate());
    EXPECT_EQ(tinted->size(), shape->size());
    const QImage pixels = tinted->representations().first().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(pixels.pixelColor(3, 3), QColor(Qt::red));
    EXPECT_EQ(pixels.pixelColor(0, 0).alpha(), 0) << "only the opaque parts are coloured";
    EXPECT_EQ(shape->representations().first().pixelColor(3, 3), QColor(Qt::black))
        << "the receiver is untouched";
}

TEST(ImageOperations, RepresentationsOfAPixelSize)
{
    const ImagePtr image = twoSizedImage(false);
    // No representation measures 5 by 5, so the receiver itself comes back.
    EXPECT_EQ(image->imageWithRepresentationsOfPixelSize(5, 5), image);
    // The size asked for is in pixels: 16 matches the scale 2 representation, while the new image
    // keeps its 8 by 8 points.
    const ImagePtr large = image->imageWithRepresentationsOfPixelSize(16, 16);
    ASSERT_NE(large, image);
    ASSERT_EQ(large->representations().size(), 1);
    EXPECT_EQ(large->representations().first().size(), QSize(16, 16));
    EXPECT_EQ(large->size(), image->size());
}

TEST(ImageOperations, UnreadableOrMissingFilesGiveNoImage)
{
    QTemporaryDir folder;
    QFile broken(folder.filePath("broken.svg"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("<svg");
    // Closing flushes the bytes, so that fromFile() meets the broken content and not an empty
    // file.
    broken.close();
    EXPECT_EQ(Image::fromFile(folder.filePath("broken.svg")), nullptr);
    EXPECT_EQ(Image::fromFile(folder.filePath("absent.png")), nullptr);
    QFile notPng(folder.filePath("text.png"));
    ASSERT_TRUE(notPng.open(QIODevice::WriteOnly));
    notPng.write("not an image");
    notPng.close();
    EXPECT_EQ(Image::fromFile(folder.filePath("text.png")), nullptr);
}

TEST(SharedShadow, IsClearUntilReplaced)
{
    const Shadow clear = SharedShadow::clearShadow();
    EXPECT_EQ(clear.color.alpha(), 0);
    EXPECT_EQ(clear.offset, QPointF());
    EXPECT_EQ(clear.blurRadius, 0);

    Shadow other;
    other.offset = { 1, 1 };
    SharedShadow::setClearShadow(other);
    EXPECT_EQ(SharedShadow::clearShadow(), other);
    // The shadow is shared by the whole process, so the original is put back for the tests that
    // follow.
    SharedShadow::setClearShadow(clear);
}

} // namespace
