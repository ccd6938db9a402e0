#pragma once

#include "Space_Atlas/browser/VLPreviewItem.h"
#include "Space_Atlas/scan/FileSystemItem.h"

#include <QSet>

// A scanned tree item as the preview sees it. Holding the item keeps its tree alive.
class FileSystemPreviewItem : public VLPreviewItem {
public:
    explicit FileSystemPreviewItem(ItemRef item);

    const ItemRef& item() const { return m_item; }

    QUrl previewItemURL() const override;
    PreviewType previewType() const override;
    QString displayName() const override;
    std::int64_t itemSize() const override;
    bool isDirectory() const override;

    // Extensions, as written, whose files are never read for a picture (archives and disk
    // images are slow to open and show nothing useful).
    static const QSet<QString>& noPreviewExtensions();

private:
    ItemRef m_item;
};
