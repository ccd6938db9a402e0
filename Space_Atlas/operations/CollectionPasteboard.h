#pragma once

#include <QByteArrayList>
#include <QStringList>

#include <memory>

class CollectionModel;
class QMimeData;

// The Selected list on the pasteboard: it reads the item paths that the diagram and the
// lists write, for a drop or a paste, and writes its own paths in its own type and as
// plain text. Main thread only.
class CollectionPasteboard {
public:
    explicit CollectionPasteboard(std::shared_ptr<CollectionModel> model);
    CollectionPasteboard(const CollectionPasteboard&) = delete;
    CollectionPasteboard& operator=(const CollectionPasteboard&) = delete;

    static QStringList readablePasteboardTypes();
    static QStringList writablePasteboardTypes();
    // Adds the items at the pasted paths as a paste by paths does; true when one was added.
    bool readSelectionFromPasteboard(const QMimeData& pasteboard);
    bool readSelectionFromPasteboard(const QMimeData& pasteboard, const QString& type);
    // False, the pasteboard left alone, for no paths.
    static bool writeFilePaths(const QByteArrayList& paths, QMimeData& pasteboard);

private:
    std::shared_ptr<CollectionModel> m_model;
};
