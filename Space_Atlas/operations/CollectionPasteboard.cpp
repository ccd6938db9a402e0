/*
 * Turns pasteboard data into additions to the model, and paths into pasteboard data. Reading walks
 * the readable types, decodes the paths and passes them to addItemsByFilePaths, whose answer
 * becomes the result; writing needs no model and is static.
 */
#include "Space_Atlas/operations/CollectionPasteboard.h"

#include "Space_Atlas/operations/CollectionModel.h"

#include "Space_Atlas/scan/ItemPathsPasteboard.h"

#include <QMimeData>

CollectionPasteboard::CollectionPasteboard(std::shared_ptr<CollectionModel> model)
    : m_model(std::move(model))
{
}

QStringList CollectionPasteboard::readablePasteboardTypes()
{
    return { QLatin1String(ItemPathsPasteboard::itemDataType) };
}

QStringList CollectionPasteboard::writablePasteboardTypes()
{
    return { QLatin1String(ItemPathsPasteboard::collectedDataType),
        QLatin1String(ItemPathsPasteboard::plainTextType) };
}

bool CollectionPasteboard::readSelectionFromPasteboard(const QMimeData& pasteboard, const QString& type)
{
    if (type != QLatin1String(ItemPathsPasteboard::itemDataType))
        return false;
    const std::optional<QByteArrayList> paths
        = ItemPathsPasteboard::read(pasteboard, ItemPathsPasteboard::itemDataType);
    // False covers both data that gave no paths and paths of which none could be added.
    return paths && m_model->addItemsByFilePaths(*paths);
}

bool CollectionPasteboard::readSelectionFromPasteboard(const QMimeData& pasteboard)
{
    for (const QString& type : readablePasteboardTypes()) {
        // A type that is present but adds nothing does not end the search; the next readable type
        // is tried.
        if (pasteboard.hasFormat(type) && readSelectionFromPasteboard(pasteboard, type))
            return true;
    }
    return false;
}

bool CollectionPasteboard::writeFilePaths(const QByteArrayList& paths, QMimeData& pasteboard)
{
    return ItemPathsPasteboard::write(pasteboard, ItemPathsPasteboard::collectedDataType, paths);
}
