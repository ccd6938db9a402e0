/*
 * Answers a preview item's questions from a URL and type fixed at construction, with constants for
 * the rest, so no file need exist at the path.
 */
#pragma once

#include "Space_Atlas/browser/VLPreviewItem.h"

// A preview item that names a URL and nothing else of the disk.
class PreviewTestItem : public VLPreviewItem {
public:
    explicit PreviewTestItem(QUrl url, PreviewType type = PreviewType::thumbnail)
        : m_url(std::move(url))
        , m_type(type)
    {
    }
    static std::shared_ptr<PreviewTestItem> make(
        const QString& path, PreviewType type = PreviewType::thumbnail)
    {
        // An empty path yields an empty URL, and displayName() is then empty too.
        return std::make_shared<PreviewTestItem>(path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path), type);
    }

    QUrl previewItemURL() const override { return m_url; }
    PreviewType previewType() const override { return m_type; }
    // Text after the last slash: "/tmp/a.txt" gives "a.txt", while "/tmp/" gives an empty name.
    QString displayName() const override { return m_url.fileName(); }
    std::int64_t itemSize() const override { return 0; }
    bool isDirectory() const override { return false; }

private:
    QUrl m_url;
    PreviewType m_type;
};
