#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

// One announcement of the news feed; its texts are shown as plain text.
struct NewsFeedItem {
    qint64 id = 0;
    QString title;
    QString text;
    std::optional<QUrl> link; // https only
};

// The news feed: <news autoshow="N"> holding <item id="N"> elements, each with <title>,
// <text> and an optional <link>. A document type declaration, a malformed document, a wrong
// root or a document over the caps is refused whole; an item without a positive id or a
// title is skipped, and a link that is not https is dropped.
struct NewsFeed {
    static constexpr qsizetype maxBytes = 256 * 1024;
    static constexpr int maxItems = 50;
    static constexpr qsizetype maxTitleLength = 200;
    static constexpr qsizetype maxTextLength = 4000;

    int autoshowType = 0;
    QList<NewsFeedItem> items;

    static std::optional<NewsFeed> parse(const QByteArray& xml);
    qint64 newestId() const;
};
