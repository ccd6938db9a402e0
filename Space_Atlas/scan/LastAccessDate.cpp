#include "Space_Atlas/scan/LastAccessDate.h"

#include "Space_Atlas/scan/FileSystemItemAttributes.h"

namespace LastAccessDate {

QDateTime filesContentCreatedDate(const QUrl& url)
{
    if (url.scheme() != QLatin1String("file"))
        return {};
    return FileSystemItemAttributes(url.toLocalFile()).fileCreationDate();
}

} // namespace LastAccessDate
