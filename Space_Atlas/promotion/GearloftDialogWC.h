#pragma once

#include "VelmoraRate/RatePageBrowser.h"

#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class GearloftDialogWC;
class HTMLDownloader;
class VLCocoaPlainWindow;
class QWidget;

// Hands the tools-catalogue window its downloader, and is told when the window appears and
// before it closes.
class GearloftDialogWCDelegate {
public:
    virtual ~GearloftDialogWCDelegate() = default;
    // The catalogue's downloader, or none while there is none.
    virtual HTMLDownloader* toolsDialogWCDownloader(GearloftDialogWC& controller) = 0;
    virtual void toolsDialogWCWasPreseted(GearloftDialogWC& controller) = 0;
    virtual void toolsDialogWCWillClose(GearloftDialogWC& controller) = 0;
};

// The window listing the maker's other tools: a plain window with the catalogue page its
// delegate's downloader keeps (a downloaded version, else the application's own) and a close
// button. Each showing asks the downloader to look for a newer page; a new page in place is
// shown at once. Main thread only.
class GearloftDialogWC {
public:
    static GearloftDialogWC& sharedController();

    // The names the catalogue's downloader announces changes with.
    static QString HtmlChangedNotificationName() { return QStringLiteral("GearloftDialogWCHtmlChanged"); }
    static QString MajorVersionUpdatedNotificationName()
    {
        return QStringLiteral("GearloftDialogWCMajorVersionUpdated");
    }
    // The page's link to the maker's product list, whose address the build fixes.
    static QString moreProductsAction() { return QStringLiteral("app://more_products"); }

    void setDelegate(std::weak_ptr<GearloftDialogWCDelegate> delegate) { m_delegate = std::move(delegate); }
    // Loads the window when needed.
    QWidget* window();
    void pleaseShowWindow();
    void hideItself();

    RatePageBrowser* pageView() const { return m_page; }
    // Follows a link of the page: https addresses and the product list open in the browser,
    // anything else is ignored.
    void openLink(const QString& href) const;
    // Replaces the browser hand-off; for tests.
    void setUrlOpener(std::function<void(const QUrl&)> opener) { m_urlOpener = std::move(opener); }

private:
    GearloftDialogWC() = default;
    void loadPage();

    QPointer<VLCocoaPlainWindow> m_window;
    QPointer<RatePageBrowser> m_page;
    std::weak_ptr<GearloftDialogWCDelegate> m_delegate;
    std::function<void(const QUrl&)> m_urlOpener;
};
