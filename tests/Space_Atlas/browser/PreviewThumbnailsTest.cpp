/*
 * Checks that previews stay bounded and belong to the right file, using real files written to a
 * temporary tree. The helpers build the inputs, among them a PNG assembled chunk by chunk whose
 * header promises far more pixels than its data holds. The tests pass these files to the image,
 * content and thumbnail readers, either directly by path or through the URL entry point. They
 * cover scaling, missing files, outdated cached thumbnails, long text and names that are not valid
 * UTF-8.
 */
#include "Space_Atlas/browser/PreviewThumbnails.h"
#include "Space_Atlas/browser/BoundedImageReader.h"
#include "Space_Atlas/browser/FreedesktopThumbnails.h"
#include "Space_Atlas/browser/PreviewContentReader.h"
#include "platform/LocalPath.h"
#include "support/TempTree.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QUrl>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// Twice the 150 x 150 passed to imageWithPreviewOfFileAtUrl, whose image for a missing file is
// expected to measure 300 pixels a side.
const QSize thumbnailPixels(300, 300);

// The CRC-32 that PNG chunks carry, computed bit by bit: it starts from all ones, takes the low
// bit first and inverts the result.
quint32 crc32(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        // The cast matters where char is signed: a byte such as 0x89 would otherwise widen to
        // 0xFFFFFF89 and disturb the upper bits too.
        crc ^= quint8(byte);
        // Subtracting the low bit from zero gives a mask of all ones or all zeros, so the
        // polynomial is applied only when the bit shifted out was set.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Most significant byte first, whatever the host's order: 30000 (0x7530) becomes 00 00 75 30.
QByteArray bigEndian(quint32 value)
{
    const char bytes[] = { char(value >> 24), char(value >> 16), char(value >> 8), char(value) };
    // The explicit length keeps zero bytes, at which a plain C string would end.
    return QByteArray(bytes, 4);
}

QByteArray chunk(const char* type, const QByteArray& data)
{
    // The checksum covers the type and the data, while the length in front counts the data alone,
    // so IEND has length 0 but still a checksum over its four letters.
    const QByteArray typed = QByteArray(type) + data;
    return bigEndian(quint32(data.size())) + typed + bigEndian(crc32(typed));
}

// A PNG that declares side x side RGBA pixels but carries only the first rows: a few
// kilobytes on disk, gigabytes if a decoder believed it.
QString writeHugePng(const QString& path, quint32 side)
{
    QByteArray header = bigEndian(side) + bigEndian(side);
    header += QByteArray("\x08\x06\x00\x00\x00", 5); // 8 bits, RGBA, deflate, no filter, no interlace
    // Each row is one filter byte plus four bytes per pixel. A side of 30000 gives 120001 bytes a
    // row and 960008 for the eight rows, all zero, so they compress to very little.
    const QByteArray rows(8 * (1 + 4 * int(side)), '\0');
    const QByteArray zlib = qCompress(rows).mid(4); // qCompress puts the length first
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\x89PNG\r\n\x1a\n");
    file.write(chunk("IHDR", header));
    file.write(chunk("IDAT", zlib));
    file.write(chunk("IEND", QByteArray()));
    return path;
}

QString writeTruncatedJpeg(const QString& path)
{
    // The varied pattern keeps the compressed pixel data much larger than the JPEG header, so the
    // cut to a third falls inside the pixel data and the file still starts as a valid JPEG.
    QImage image(1600, 1200, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.left(bytes.size() / 3));
    return path;
}

long peakResidentKilobytes()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    // This is the highest resident size the process has reached, in kilobytes on Linux. It never
    // falls, so the difference between two readings shows growth even if the memory was freed in
    // between.
    return usage.ru_maxrss;
}

QString writeImage(const QString& path, QSize size, QColor color, const char* format = "PNG")
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    EXPECT_TRUE(image.save(path, format));
    return path;
}

} // namespace

TEST(PreviewThumbnailsTest, HostileImagesNeitherExhaustMemoryNorCrash)
{
    testsupport::TempTree tree;
    const QString huge = writeHugePng(tree.path(QStringLiteral("huge.png")), 30000);
    const QString truncated = writeTruncatedJpeg(tree.path(QStringLiteral("cut.jpg")));
    // Read after both files are made, so that the memory used to build them is already part of the
    // peak and is not charged to the readers.
    const long before = peakResidentKilobytes();

    EXPECT_TRUE(BoundedImageReader::read(huge, thumbnailPixels).isNull());
    EXPECT_EQ(PreviewContentReader::read(QFile::encodeName(huge)).kind, PreviewContent::Kind::none);
    EXPECT_TRUE(
        PreviewThumbnails::imageWithPreviewOfFileAtUrl(QUrl::fromLocalFile(huge), { 150, 150 }).isNull());

    // What survives of a cut JPEG may be shown, never larger than asked.
    const QImage cut = BoundedImageReader::read(truncated, thumbnailPixels);
    if (!cut.isNull()) {
        EXPECT_LE(cut.width(), 300);
        EXPECT_LE(cut.height(), 300);
    }
    // The reader may give an image or nothing here, but binary data must not come out as text.
    const PreviewContent content = PreviewContentReader::read(QFile::encodeName(truncated));
    EXPECT_NE(content.kind, PreviewContent::Kind::text);

    // Every read together stays far below what the declared pixels would take (3.6 GB).
    EXPECT_LT(peakResidentKilobytes() - before, 400L * 1024);
}

TEST(PreviewThumbnailsTest, LargeImagesAreDecodedScaledToTheRequestedSize)
{
    testsupport::TempTree tree;
    const QString wide = writeImage(tree.path(QStringLiteral("wide.jpg")), { 2400, 1200 }, Qt::blue, "JPEG");
    const QImage image = BoundedImageReader::read(wide, thumbnailPixels);
    // The picture must fit the 300 x 300 box with its proportions kept: 2400 x 1200 is divided by
    // 8 on both sides.
    EXPECT_EQ(image.size(), QSize(300, 150));
    const QImage small = BoundedImageReader::read(
        writeImage(tree.path(QStringLiteral("small.png")), { 40, 20 }, Qt::blue), thumbnailPixels);
    EXPECT_EQ(small.size(), QSize(40, 20)) << "small pictures are not blown up";
}

TEST(PreviewThumbnailsTest, AMissingFileGivesTheNoFileImageAndAFileOfNoImageGivesNone)
{
    testsupport::TempTree tree;
    const QImage gone = PreviewThumbnails::imageWithPreviewOfFileAtUrl(
        QUrl::fromLocalFile(tree.path(QStringLiteral("gone.png"))), { 150, 150 });
    ASSERT_FALSE(gone.isNull());
    EXPECT_EQ(gone.size(), thumbnailPixels);
    EXPECT_GT(gone.pixelColor(150, 150).alpha(), 0) << "the image must draw something";

    QFile notes(tree.path(QStringLiteral("notes.bin")));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    // Bytes of value 1 match no image signature, and the file has to be closed before the read so
    // that they are on disk.
    notes.write(QByteArray(64, '\x01'));
    notes.close();
    EXPECT_TRUE(
        PreviewThumbnails::imageWithPreviewOfFileAtUrl(QUrl::fromLocalFile(notes.fileName()), { 150, 150 })
            .isNull());
}

TEST(PreviewThumbnailsTest, TheDesktopsThumbnailIsTakenOnlyWhileItDescribesTheFile)
{
    testsupport::TempTree tree;
    // A UTF-8 name, and a Latin-1 one whose URI keeps the byte percent-encoded.
    for (const QByteArray name : { QByteArray("report.pdf"), QByteArray("caf\xe9.pdf") }) {
        SCOPED_TRACE(name.toPercentEncoding().toStdString());
        // The path is put together as bytes, because the byte 0xE9 alone is not valid UTF-8 and
        // could be lost on the way through a QString.
        const QByteArray document = QFile::encodeName(tree.root()) + '/' + name;
        {
            // Opening by descriptor keeps the exact name. AutoCloseHandle lets the QFile close it
            // at the end of this block, so the data is written before stat reads the modification
            // time below.
            QFile file;
            const int fd = ::open(document.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
            ASSERT_GE(fd, 0);
            ASSERT_TRUE(file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
            file.write(QByteArray(100, 'x'));
        }
        const QString cached = FreedesktopThumbnails::cacheFolder() + QStringLiteral("/large/")
            + FreedesktopThumbnails::thumbnailFileName(document);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(cached).path()));
        // Saves a green thumbnail over any earlier one, with the two text keys that tie it to the
        // document. Slashes stay as they are in the URI while other special bytes are encoded, so
        // caf\xe9.pdf ends in caf%E9.pdf.
        auto writeThumbnail = [&](qint64 mtime) {
            QImage thumbnail(256, 200, QImage::Format_ARGB32);
            thumbnail.fill(Qt::green);
            thumbnail.setText(QStringLiteral("Thumb::URI"),
                QStringLiteral("file://") + QString::fromLatin1(document.toPercentEncoding("/")));
            thumbnail.setText(QStringLiteral("Thumb::MTime"), QString::number(mtime));
            ASSERT_TRUE(thumbnail.save(cached, "PNG"));
        };
        struct stat info { };
        ASSERT_EQ(::stat(document.constData(), &info), 0);
        // Whole seconds are enough, as the thumbnail's time is written as an integer number of
        // seconds.
        const qint64 mtime = info.st_mtim.tv_sec;

        writeThumbnail(mtime);
        const QImage found
            = PreviewThumbnails::imageWithPreviewOfFileAtUrl(LocalPath::url(document), { 150, 150 });
        ASSERT_FALSE(found.isNull());
        // The document is only a run of x characters, so green can come from nowhere but the
        // cached thumbnail.
        EXPECT_EQ(found.pixelColor(10, 10), QColor(Qt::green));

        // The URI still matches and only the time differs, so a null result shows that the time
        // alone rules the thumbnail out.
        writeThumbnail(mtime - 60);
        EXPECT_TRUE(FreedesktopThumbnails::find(document, thumbnailPixels).isNull()) << "an outdated thumbnail";
        // The thumbnail lies under cacheFolder(), not in a place this test chose inside its tree,
        // so it is removed by hand.
        QFile::remove(cached);
    }
}

TEST(PreviewThumbnailsTest, TextFilesGiveTheirBeginningOnly)
{
    testsupport::TempTree tree;
    QFile text(tree.path(QStringLiteral("long.txt")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    // ü and ï take two bytes each in UTF-8, so a limit counted in bytes can fall in the middle of
    // a character.
    const QByteArray line("a line of text ünïcode\n");
    while (text.size() < 3 * PreviewContentReader::maxTextBytes)
        text.write(line);
    text.close();

    const PreviewContent content = PreviewContentReader::read(QFile::encodeName(text.fileName()));
    ASSERT_EQ(content.kind, PreviewContent::Kind::text);
    EXPECT_TRUE(content.textCut);
    // The limit holds for bytes, so the text is encoded again before it is measured; its length in
    // characters would be smaller.
    EXPECT_LE(content.text.toUtf8().size(), PreviewContentReader::maxTextBytes);
    EXPECT_TRUE(content.text.startsWith(QStringLiteral("a line of text ünïcode\n")));
    EXPECT_FALSE(content.text.contains(QChar::ReplacementCharacter))
        << "a character cut at the end is left out";
}

// The preview reads the file the tree names, not the look-alike its name reads as.
TEST(PreviewThumbnailsTest, ThePreviewReadsTheFileOfTheExactName)
{
    testsupport::TempTree tree;
    const QByteArray folder = QFile::encodeName(tree.root());
    // 0xFF never occurs in valid UTF-8, and a lenient decoder turns it into U+FFFD. The
    // look-alike's three bytes are the encoding of that same character, so both names read alike
    // as text.
    const QByteArray chosen = folder + "/report\xFF.txt";
    const QByteArray lookAlike = folder + "/report\xEF\xBF\xBD.txt";
    for (const auto& [path, text] : { std::pair { chosen, QByteArray("the chosen file\n") },
             std::pair { lookAlike, QByteArray("its look-alike\n") } }) {
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, text.constData(), size_t(text.size())), text.size());
        ::close(fd);
    }
    // The path must reach the system as bytes: a round trip through QString would open the
    // look-alike, and its text would fail the check below.
    const PreviewContent content = PreviewContentReader::read(chosen);
    EXPECT_EQ(content.kind, PreviewContent::Kind::text);
    EXPECT_EQ(content.text, QStringLiteral("the chosen file\n"));
    ::unlink(chosen.constData());
}
