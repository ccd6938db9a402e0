/*
 * Turns the bytes of a news document into a list of announcements in one forward pass over the
 * XML. parse finds the root element and hands each item to readNewsFeedItem, which reads its
 * children through the two helpers above it and appends the result to the feed being built. All of
 * them share one reader, so each must leave it at the end of the element it was given. A refusal
 * travels up as an empty optional or false, and the partly filled feed is then dropped.
 */
#include "Space_Atlas/promotion/NewsFeed.h"

#include <QXmlStreamReader>

namespace {

// The text of the current element, none when it holds markup or is too long.
std::optional<QString> newsFeedElementText(QXmlStreamReader& reader, qsizetype maxLength)
{
    // A nested element raises an error on the reader, so "<title>a<b/></title>" refuses the whole
    // document instead of losing its markup.
    const QString text = reader.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
    // The length is taken before trimming, so surrounding white space counts towards the cap.
    if (reader.hasError() || text.size() > maxLength)
        return std::nullopt;
    return text.trimmed();
}

std::optional<QUrl> newsFeedLink(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return std::nullopt;
    return url;
}

// Reads one <item>; false when the document must be refused.
bool readNewsFeedItem(QXmlStreamReader& reader, NewsFeed& feed)
{
    NewsFeedItem item;
    bool idOk = false;
    // A missing or non-numeric id leaves idOk false, but the children are still read so that the
    // reader ends up past this item.
    item.id = reader.attributes().value(QLatin1String("id")).toLongLong(&idOk);
    while (reader.readNextStartElement()) {
        const QStringView name = reader.name();
        std::optional<QString> text;
        if (name == QLatin1String("title"))
            text = newsFeedElementText(reader, NewsFeed::maxTitleLength);
        else if (name == QLatin1String("text"))
            text = newsFeedElementText(reader, NewsFeed::maxTextLength);
        else if (name == QLatin1String("link"))
            text = newsFeedElementText(reader, 2048);
        else {
            // Skips the unknown element with all its children; otherwise a "title" nested inside
            // it would be taken for the item's own.
            reader.skipCurrentElement();
            continue;
        }
        if (!text)
            return false;
        if (name == QLatin1String("title"))
            item.title = *text;
        else if (name == QLatin1String("text"))
            item.text = *text;
        else
            item.link = newsFeedLink(*text);
    }
    // The loop above stops both at the closing tag and on a read error; only this check tells them
    // apart.
    if (reader.hasError())
        return false;
    if (idOk && item.id > 0 && !item.title.isEmpty()) {
        // Only usable items reach the cap: the 51st of them refuses the document, while skipped
        // ones do not count.
        if (feed.items.size() >= NewsFeed::maxItems)
            return false;
        feed.items.append(item);
    }
    return true;
}

} // namespace

std::optional<NewsFeed> NewsFeed::parse(const QByteArray& xml)
{
    if (xml.size() > maxBytes)
        return std::nullopt;
    QXmlStreamReader reader(xml);
    NewsFeed feed;
    bool rootSeen = false;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        // A declared document type could define entities; feeds never need one.
        if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference)
            return std::nullopt;
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (rootSeen || reader.name() != QLatin1String("news"))
            return std::nullopt;
        rootSeen = true;
        // A missing or non-numeric attribute gives 0.
        feed.autoshowType = reader.attributes().value(QLatin1String("autoshow")).toInt();
        while (reader.readNextStartElement()) {
            if (reader.name() != QLatin1String("item")) {
                reader.skipCurrentElement();
                continue;
            }
            if (!readNewsFeedItem(reader, feed))
                return std::nullopt;
        }
    }
    if (reader.hasError() || !rootSeen)
        return std::nullopt;
    return feed;
}

qint64 NewsFeed::newestId() const
{
    // An empty feed gives 0, which is below every id that parse keeps.
    qint64 newest = 0;
    for (const NewsFeedItem& item : items)
        newest = std::max(newest, item.id);
    return newest;
}
