/*
 * Shows one window whose page comes from the delegate's downloader, and passes the links clicked
 * on it to a browser. Each showing first loads the page in place now, and only then asks for a
 * refresh, so the window is up before a feed is read. A newer page comes back through the change
 * notification, which loads it again. The delegate is held weakly and locked for each use, so it
 * may be gone at any time.
 */
#include "Space_Atlas/promotion/GearloftDialogWC.h"

#include "Space_Atlas/promotion/BrowserLink.h"
#include "Space_Atlas/promotion/HTMLDownloader.h"
#include "Space_Atlas/promotion/PromoSettings.h"
#include "Space_Atlas/promotion/VLCocoaPlainWindow.h"
#include "VLCocoaPackage/WindowCentring.h"
#include "VelmoraRate/RatePageBrowser.h"
#include "platform/NotificationCenter.h"

#include <QFile>
#include <QFileInfo>

GearloftDialogWC& GearloftDialogWC::sharedController()
{
    static GearloftDialogWC* controller = new GearloftDialogWC; // lives for the rest of the run
    return *controller;
}

QWidget* GearloftDialogWC::window()
{
    // The pointer turns null if the window is deleted, and the next call then builds window, page
    // and observer again.
    if (!m_window) {
        m_window = new VLCocoaPlainWindow(QObject::tr("Tools"));
        m_window->setAttribute(Qt::WA_QuitOnClose, false);
        m_window->setWillCloseHandler([this] {
            if (auto delegate = m_delegate.lock())
                delegate->toolsDialogWCWillClose(*this);
        });
        m_page = new RatePageBrowser;
        QObject::connect(
            m_page, &RatePageBrowser::linkActivated, m_page, [this](const QString& href) { openLink(href); });
        m_window->setContent(m_page);
        // A page that arrives while the window is open replaces the one shown.
        platform::NotificationCenter::defaultCenter().addObserver(
            HtmlChangedNotificationName(), m_window, [this](const platform::Notification&) {
                // A hidden window can skip this, since pleaseShowWindow loads the page at each
                // showing.
                if (m_window && m_window->isVisible())
                    loadPage();
            });
    }
    return m_window;
}

void GearloftDialogWC::loadPage()
{
    const std::shared_ptr<GearloftDialogWCDelegate> delegate = m_delegate.lock();
    HTMLDownloader* downloader = delegate ? delegate->toolsDialogWCDownloader(*this) : nullptr;
    const std::optional<HTMLDownloader::Content> content
        = downloader ? downloader->buildContentData() : std::nullopt;
    // Without a delegate, downloader or content the name stays empty and the plain message below
    // is shown.
    QFile page(content ? content->htmlPath : QString());
    if (content && page.open(QIODevice::ReadOnly)) {
        m_page->setPageFolder(QFileInfo(content->htmlPath).absolutePath());
        m_page->setHtml(QString::fromUtf8(page.readAll()));
        m_page->setMinimumSize(content->contentSize);
    } else {
        m_page->setPageFolder(QString());
        m_page->setPlainText(QObject::tr("The tools catalogue is not available."));
        // Clears the minimum an earlier page left, so that adjustSize can shrink the window again.
        m_page->setMinimumSize(0, 0);
    }
    m_window->adjustSize();
}

void GearloftDialogWC::pleaseShowWindow()
{
    // Must be read before window(), which sets m_window.
    const bool first = !m_window;
    QWidget* shown = window();
    loadPage();
    // The first time over the window the user works in; later where the user left it.
    if (first) {
        WindowCentring::showOverTheActiveWindow(shown);
    } else {
        shown->show();
        shown->raise();
        shown->activateWindow();
    }
    // The local pointer keeps the delegate alive through both calls below.
    const std::shared_ptr<GearloftDialogWCDelegate> delegate = m_delegate.lock();
    if (!delegate)
        return;
    // At most once per the downloader's interval; a new page is announced and shown.
    if (HTMLDownloader* downloader = delegate->toolsDialogWCDownloader(*this))
        downloader->refresh();
    delegate->toolsDialogWCWasPreseted(*this);
}

void GearloftDialogWC::hideItself()
{
    if (m_window && m_window->isVisible())
        m_window->close();
}

void GearloftDialogWC::openLink(const QString& href) const
{
    QUrl url;
    // Without a configured address the URL stays empty and is dropped by the check below.
    if (href == moreProductsAction())
        url = PromoSettings::getMoreProductsLink().value_or(QUrl());
    else if (href.startsWith(QLatin1String("https://")))
        url = QUrl(href, QUrl::StrictMode);
    // Also covers the address from the settings, which has not passed the prefix test.
    if (!url.isValid() || url.scheme() != QLatin1String("https"))
        return;
    if (m_urlOpener)
        m_urlOpener(url);
    else
        BrowserLink::open(url);
}
