#include "Space_Atlas/scanning/TopLevelItemInformation.h"

#include "Space_Atlas/scan/FolderItem.h"
#include "Space_Atlas/scan/Geometrics.h"
#include "Space_Atlas/scan/MountedVolumes.h"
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

QString sizeText(std::int64_t bytes)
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

QString mediumDate(const QDateTime& date)
{
    if (!date.isValid())
        return unknown;
    return QLocale().toString(date.date(), QLocale::ShortFormat);
}

std::vector<ItemParameter> informationParameters(const TopLevelItem& row)
{
    using Texts = NoScannedVolumeViewControllerLocalizable;
    std::vector<ItemParameter> rows { { Texts::kindPrameterName(), kindOfPath(row.getPath()),
        std::nullopt } };

    if (dynamic_cast<const FolderItem*>(&row)) {
        rows.push_back({ Texts::createdPrameterName(), mediumDate(row.getCreationDate()), std::nullopt });
        rows.push_back(
            { Texts::modifiedPrameterName(), mediumDate(row.getModificationDate()), std::nullopt });
        const QString holder = QFileInfo(row.getPath()).absolutePath();
        const QString holderName = QDir(holder).dirName();
        rows.push_back({ Texts::wherePrameterName(), holderName.isEmpty() ? holder : holderName, holder });
        return rows;
    }

    if (const auto* volume = dynamic_cast<const VolumeItem*>(&row)) {
        const std::optional<MountedVolumes::Sizes> sizes = MountedVolumes::systemSizes(row.getPath());
        if (!sizes)
            return rows;
        rows.push_back({ Texts::capacityPrameterName(), sizeText(sizes->total), std::nullopt });
        rows.push_back({ Texts::availablePrameterName(), sizeText(sizes->free), std::nullopt });
        const std::optional<QString> kind = volume->DAVolumeKind();
        rows.push_back({ Texts::typePrameterName(), kind && !kind->isEmpty() ? kind->toUpper() : unknown,
            std::nullopt });
    }
    return rows;
}

} // namespace TopLevelItemInformation
