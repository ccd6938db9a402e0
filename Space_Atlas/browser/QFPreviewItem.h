#pragma once

#include "Space_Atlas/browser/PreviewItem.h"

// A file offered to the preview window, with the rules for files it will not try to show:
// an m2ts video (extension exactly "m2ts") and, through `loadPreview` off, a file whose
// content is stored elsewhere. Such items show a title alone.
class QFPreviewItem : public PreviewItem {
public:
    QFPreviewItem(QUrl url, bool loadPreview, QString title = QString());

    const QUrl& url() const { return m_url; }
    bool loadPreview() const { return m_loadPreview; }

    QUrl previewItemURL() const override;
    QString previewItemTitle() const override;

private:
    bool isM2ts() const;

    QUrl m_url;
    bool m_loadPreview;
    QString m_title;
};
