/*
 * Turns one support e-mail into either an argument list for xdg-email or a mailto address.
 */
#include "Space_Atlas/promotion/SupportEmail.h"

#include <QUrlQuery>

QStringList SupportEmail::xdgEmailArguments() const
{
    return { QStringLiteral("--utf8"), QStringLiteral("--subject"), subject, QStringLiteral("--body"), body,
        recipient };
}

QUrl SupportEmail::mailtoUrl() const
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(recipient);
    QUrlQuery query;
    // Full encoding, so "&", "=" and "+" in the text stay part of it.
    query.addQueryItem(QStringLiteral("subject"), QString::fromUtf8(QUrl::toPercentEncoding(subject)));
    // A body of "a&b=c" goes in as "a%26b%3Dc"; unencoded, the mail program would take "b" for
    // another field.
    query.addQueryItem(QStringLiteral("body"), QString::fromUtf8(QUrl::toPercentEncoding(body)));
    url.setQuery(query);
    return url;
}
