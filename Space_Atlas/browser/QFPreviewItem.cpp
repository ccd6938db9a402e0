/*
 * Answers for the URL and the title of a file, testing for m2ts first in both. Such a file gives
 * no URL and the fixed title even when loading is on and a title was passed.
 */
#include "Space_Atlas/browser/QFPreviewItem.h"

#include "Space_Atlas/texts/PreviewLocalizable.h"

#include <QFileInfo>

QFPreviewItem::QFPreviewItem(QUrl url, bool loadPreview, QString title)
    : m_url(std::move(url))
    , m_loadPreview(loadPreview)
    , m_title(std::move(title))
{
}

bool QFPreviewItem::isM2ts() const
{
    return QFileInfo(m_url.path()).suffix() == QLatin1String("m2ts");
}

QUrl QFPreviewItem::previewItemURL() const
{
    if (isM2ts() || !m_loadPreview)
        return QUrl();
    return m_url;
}

QString QFPreviewItem::previewItemTitle() const
{
    if (isM2ts())
        return PreviewLocalizable::m2tsNotSupportedTitle();
    // Only a null title counts as not given; an empty one is returned.
    if (!m_title.isNull())
        return m_title;
    return QFileInfo(m_url.toLocalFile()).fileName();
}
