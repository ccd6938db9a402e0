#pragma once

#include "Space_Atlas/promotion/NewsFeed.h"

#include <QPointer>

#include <functional>

class VLCocoaPlainWindow;
class QWidget;

// The news window: the feed's announcements, each a title, its text and an optional link
// button, all shown as plain text.
class NewsDialogWC {
public:
    static NewsDialogWC& sharedController();

    QWidget* window();
    void setItems(const QList<NewsFeedItem>& items);
    const QList<NewsFeedItem>& items() const { return m_items; }
    void showWindow();
    void hideItself();
    // Opens a link; the default browser by default. Tests record instead.
    void setUrlOpener(std::function<void(const QUrl&)> opener) { m_urlOpener = std::move(opener); }

private:
    NewsDialogWC() = default;
    void openLink(const QUrl& url) const;

    QPointer<VLCocoaPlainWindow> m_window;
    bool m_placed = false; // placed over the active window at its first showing
    QList<NewsFeedItem> m_items;
    std::function<void(const QUrl&)> m_urlOpener;
};
