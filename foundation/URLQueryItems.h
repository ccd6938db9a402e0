#pragma once

#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include <optional>

// Query items are appended after the existing ones, also after one of the same name. An
// item without a value is written as its bare name.
namespace URLQueryItems {

void addQueryItem(QUrlQuery& query, const QString& name, const std::optional<QString>& value);
// Leaves an invalid URL as it was.
void appendQueryItem(QUrl& url, const QString& name, const std::optional<QString>& value);
// Appends "z" with a random unsigned 32-bit number, so caches never answer the request.
void addRandomZAttribute(QUrl& url);
QUrl URLByAddingRandomZAttribute(const QUrl& url);

} // namespace URLQueryItems
