/*
 * Builds the label and value rows that describe one row of the volume list.
 * `informationParameters` starts with the kind, then tells folders from volumes by dynamic cast
 * and adds what fits each. Dates, sizes and kinds are turned into text by the helpers here, which
 * share one placeholder for values that cannot be read.
 */
#include "Space_Atlas/scanning/TopLevelItemInformation.h"

#include "Space_Atlas/scan/FolderItem.h"
#include "Space_Atlas/scan/Geometrics.h"
#include "Space_Atlas/scan/VolumeItem.h"
#include "Space_Atlas/texts/NoScannedVolumeViewControllerLocalizable.h"
#include "platform/LocalPath.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMimeDatabase>

#include <sys/stat.h>

namespace TopLevelItemInformation {

namespace {

const QString unknown = QStringLiteral("-");

// Raises only the first character after the start or a space and leaves the rest as it is: "PDF
// document" becomes "PDF Document", and "x-ray image" becomes "X-ray Image".
QString capitalizedWords(const QString& text)
{
    QString result = text;
    bool wordStart = true;
    for (QChar& character : result) {
        if (character.isSpace()) {
            wordStart = true;
        } else if (wordStart) {
            character = character.toUpper();
            wordStart = false;
        }
    }
    return result;
}

QString fileSizeText(std::int64_t bytes)
{
    return Geometrics::convertToStringFromFileSize(bytes);
}

} // namespace

QString kindOfPath(const QByteArray& path)
{
    // `stat` follows symbolic links, so a link gets the kind of its target and a dangling one gets
    // "-".
    struct stat info { };
    if (path.isEmpty() || ::stat(path.constData(), &info) != 0)
        return unknown;
    const QMimeDatabase types;
    QMimeType type;
    QFile file;
    // A directory has no content to read, so its type is looked up by name. Other files are judged
    // by name and content together; if the file cannot be opened, `type` stays invalid, its
    // comment is empty and the result is "-".
    if (S_ISDIR(info.st_mode))
        type = types.mimeTypeForName(QStringLiteral("inode/directory"));
    else if (LocalPath::openFileForReading(file, path))
        type = types.mimeTypeForFileNameAndData(LocalPath::displayText(LocalPath::fileName(path)), &file);
    const QString description = type.comment();
    return description.isEmpty() ? unknown : capitalizedWords(description);
}

QString kindOfVolume()
{
    const QString description
        = QMimeDatabase().mimeTypeForName(QStringLiteral("inode/mount-point")).comment();
    return description.isEmpty() ? unknown : capitalizedWords(description);
}

QString mediumDate(const QDateTime& date)
{
    if (!date.isValid())
        return unknown;
    return QLocale().toString(date.date(), QLocale::ShortFormat);
}

std::vector<ItemParameter> informationParameters(
    const TopLevelItem& row, const MountedVolumes::SizesSource& sizes)
{
    using Texts = NoScannedVolumeViewControllerLocalizable;
    const auto* volume = dynamic_cast<const VolumeItem*>(&row);
    struct stat rowInfo { };
    // A volume counts as mounted only if its path can be reached. When `stat` fails, `kindOfPath`
    // fails the same way and gives "-", so an unreachable volume is not called a mount point.
    const QString kind = volume && ::stat(row.getPath().constData(), &rowInfo) == 0 ? kindOfVolume()
                                                                                     : kindOfPath(row.getPath());
    std::vector<ItemParameter> rows { { Texts::kindParameterName(), kind, std::nullopt } };

    if (dynamic_cast<const FolderItem*>(&row)) {
        rows.push_back({ Texts::createdParameterName(), mediumDate(row.getCreationDate()), std::nullopt });
        rows.push_back(
            { Texts::modifiedParameterName(), mediumDate(row.getModificationDate()), std::nullopt });
        const QByteArray holderPath = LocalPath::folderOf(row.getPath());
        const QString holder = LocalPath::displayText(holderPath);
        const QString holderName = LocalPath::displayText(LocalPath::fileName(holderPath));
        // The holder's short name is shown and its full path goes along as the third value: for a
        // folder in /data/photos, "photos" with "/data/photos". If the holder has no name of its
        // own, the full path is shown instead.
        rows.push_back({ Texts::whereParameterName(), holderName.isEmpty() ? holder : holderName, holder });
        return rows;
    }

    if (volume) {
        // An empty `sizes` function counts as a failed read. Either way the volume keeps just its
        // kind row, without placeholders for capacity, space and type.
        const std::optional<MountedVolumes::Sizes> read = sizes ? sizes(row.getPath()) : std::nullopt;
        if (!read)
            return rows;
        rows.push_back({ Texts::capacityParameterName(), fileSizeText(read->total), std::nullopt });
        rows.push_back({ Texts::availableParameterName(), fileSizeText(read->available), std::nullopt });
        const std::optional<QString> type = volume->DAVolumeKind();
        // A missing and an empty type both become "-"; otherwise "ext4" is shown as "EXT4".
        rows.push_back({ Texts::typeParameterName(), type && !type->isEmpty() ? type->toUpper() : unknown,
            std::nullopt });
    }
    return rows;
}

} // namespace TopLevelItemInformation
