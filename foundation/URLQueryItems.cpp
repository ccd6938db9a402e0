/*
 * Parses the query out of a URL, appends the item and writes the result into a copy, which
 * replaces the URL only when it is valid.
 */
#include "foundation/URLQueryItems.h"

#include <QRandomGenerator>

namespace URLQueryItems {

void addQueryItem(QUrlQuery& query, const QString& name, const std::optional<QString>& value)
{
    // QUrlQuery writes a null string as a bare name, so a present but null value becomes an empty
    // one to keep its "=".
    query.addQueryItem(name, value ? (value->isNull() ? QStringLiteral("") : *value) : QString());
}

void appendQueryItem(QUrl& url, const QString& name, const std::optional<QString>& value)
{
    if (!url.isValid())
        return;
    QUrlQuery query(url);
    addQueryItem(query, name, value);
    QUrl changed = url;
    changed.setQuery(query);
    if (changed.isValid())
        url = changed;
}

void addRandomZAttribute(QUrl& url)
{
    appendQueryItem(url, QStringLiteral("z"), QString::number(QRandomGenerator::global()->generate()));
}

QUrl URLByAddingRandomZAttribute(const QUrl& url)
{
    QUrl copy = url;
    addRandomZAttribute(copy);
    return copy;
}

} // namespace URLQueryItems
