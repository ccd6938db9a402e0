#include "Space_Atlas/scanning/TopLevelItemInformation.h"

#include "Space_Atlas/scan/FolderItem.h"
#include "Space_Atlas/scan/Geometrics.h"
#include "Space_Atlas/scan/VolumeItem.h"
#include "Space_Atlas/texts/NoScannedVolumeViewControllerLocalizable.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMimeDatabase>

namespace TopLevelItemInformation {

namespace {

const QString unknown = QStringLiteral("-");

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

QString kindOfPath(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return unknown;
    const QString description = QMimeDatabase().mimeTypeForFile(info).comment();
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
    const QString kind
        = volume && QFileInfo::exists(row.getPath()) ? kindOfVolume() : kindOfPath(row.getPath());
    std::vector<ItemParameter> rows { { Texts::kindParameterName(), kind, std::nullopt } };

    if (dynamic_cast<const FolderItem*>(&row)) {
        rows.push_back({ Texts::createdParameterName(), mediumDate(row.getCreationDate()), std::nullopt });
        rows.push_back(
            { Texts::modifiedParameterName(), mediumDate(row.getModificationDate()), std::nullopt });
        const QString holder = QFileInfo(row.getPath()).absolutePath();
        const QString holderName = QDir(holder).dirName();
        rows.push_back({ Texts::whereParameterName(), holderName.isEmpty() ? holder : holderName, holder });
        return rows;
    }

    if (volume) {
        const std::optional<MountedVolumes::Sizes> read = sizes ? sizes(row.getPath()) : std::nullopt;
        if (!read)
            return rows;
        rows.push_back({ Texts::capacityParameterName(), fileSizeText(read->total), std::nullopt });
        rows.push_back({ Texts::availableParameterName(), fileSizeText(read->available), std::nullopt });
        const std::optional<QString> type = volume->DAVolumeKind();
        rows.push_back({ Texts::typeParameterName(), type && !type->isEmpty() ? type->toUpper() : unknown,
            std::nullopt });
    }
    return rows;
}

} // namespace TopLevelItemInformation
