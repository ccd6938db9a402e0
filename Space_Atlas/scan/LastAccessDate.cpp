/*
 * Maps the URL to a local path and takes the creation date from that path's attributes.
 */
#include "Space_Atlas/scan/LastAccessDate.h"

#include "Space_Atlas/scan/FileSystemItemAttributes.h"
#include "platform/LocalPath.h"

namespace LastAccessDate {

QDateTime filesContentCreatedDate(const QUrl& url)
{
    if (url.scheme() != QLatin1String("file"))
        return {};
    return FileSystemItemAttributes(LocalPath::fromUrl(url)).fileCreationDate();
}

} // namespace LastAccessDate
