/*
 * Answers the preview's questions about a scanned item straight from the held tree item, keeping
 * no copy of path, name or size.
 */
#include "Space_Atlas/browser/FileSystemPreviewItem.h"
#include "platform/LocalPath.h"

#include <QFileInfo>

FileSystemPreviewItem::FileSystemPreviewItem(ItemRef item)
    : m_item(std::move(item))
{
}

QUrl FileSystemPreviewItem::previewItemURL() const
{
    return LocalPath::url(m_item->fullPath());
}

const QSet<QString>& FileSystemPreviewItem::noPreviewExtensions()
{
    // Compared with the text after the last dot only: a.tar.zip gives zip and matches, a.zip.txt
    // gives txt and still gets a thumbnail.
    static const QSet<QString> extensions { QStringLiteral("zip"), QStringLiteral("vdi") };
    return extensions;
}

PreviewType FileSystemPreviewItem::previewType() const
{
    if (m_item->isCloudStored())
        return PreviewType::typeIcon;
    // Case-sensitive on purpose: Backup.ZIP is read like any other file.
    if (noPreviewExtensions().contains(QFileInfo(previewItemURL().path()).suffix()))
        return PreviewType::typeIcon;
    return PreviewType::thumbnail;
}

QString FileSystemPreviewItem::displayName() const
{
    return m_item->displayNameAccordingToStorageType();
}

std::int64_t FileSystemPreviewItem::itemSize() const
{
    return m_item->gettotalsize();
}

bool FileSystemPreviewItem::isDirectory() const
{
    // A package is a directory too, but counts as one file here.
    return m_item->isDir() && !m_item->isPack();
}
