/*
 * Shows a rate page in a frameless window and decides what each followed link does. Setting a
 * loader triggers a reload, which sizes the window, reads the page file and hands its text to the
 * browser widget; links then come back through the browser's signal to the policy method. The
 * loader and delegate are held weakly and locked at each use, so their owners may drop them at any
 * time and the window falls back to the error text or ignores the action.
 */
#include "VelmoraRate/RateWindowController.h"

#include "VelmoraRate/RateDialogueDelegate.h"
#include "VelmoraRate/RatePageBrowser.h"
#include "VelmoraRate/RateUniversalHTMLLoader.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QVBoxLayout>

RateWindowController& RateWindowController::shared()
{
    static RateWindowController* controller = new RateWindowController(); // lives until the program ends
    return *controller;
}

// An empty opener is replaced by the desktop's, so the policy method can call it without a check.
RateWindowController::RateWindowController(UrlOpener openUrl)
    : m_window(new QWidget(nullptr, Qt::FramelessWindowHint | Qt::Dialog))
    , m_openUrl(
          openUrl ? std::move(openUrl) : UrlOpener([](const QUrl& url) { QDesktopServices::openUrl(url); }))
{
    auto* layout = new QVBoxLayout(m_window);
    layout->setContentsMargins(0, 0, 0, 0);
    m_browser = new RatePageBrowser(m_window);
    layout->addWidget(m_browser);
    QObject::connect(m_browser, &RatePageBrowser::linkActivated, m_window,
        [this](const QString& href) { decidePolicyForLink(href); });
    m_browser->setHtml(QString());
}

// Deleting the window also deletes its child browser; the guarded pointer is null if the window
// has already been destroyed.
RateWindowController::~RateWindowController()
{
    delete m_window;
}

void RateWindowController::setLoader(std::weak_ptr<RateUniversalHTMLLoader> loader)
{
    m_loader = std::move(loader);
    reloadPage();
}

void RateWindowController::reloadPage()
{
    m_isLoaded = false;
    const std::shared_ptr<RateUniversalHTMLLoader> loader = m_loader.lock();
    if (loader && m_window)
        m_window->resize(loader->htmlSize());
    const std::optional<QString> path = loader ? loader->pathToHTML() : std::nullopt;
    QFile page(path.value_or(QString()));
    if (path && page.open(QIODevice::ReadOnly)) {
        m_browser->setPageFolder(QFileInfo(*path).absolutePath());
        m_browser->setHtml(QString::fromUtf8(page.readAll()));
    } else {
        // Reached without a loader, without a path or when the file does not open. The page still
        // counts as loaded afterwards.
        m_browser->setPageFolder(QString());
        m_browser->setHtml(brokenPageText);
    }
    m_isLoaded = true;
}

void RateWindowController::decidePolicyForLink(const QString& href)
{
    if (href.isEmpty())
        return;
    if (href.startsWith(QLatin1String("app://"))) {
        const QString action = href.mid(6);
        const std::shared_ptr<RateDialogueDelegate> delegate = m_delegate.lock();
        const std::shared_ptr<RateUniversalHTMLLoader> loader = m_loader.lock();
        if (delegate && loader)
            delegate->onDialogueAction(action, loader);
        return;
    }
    if (href == QLatin1String("about:blank")) {
        m_browser->setHtml(QString());
        return;
    }
    const QUrl url(href);
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("file")) {
        // Another page of the same folder only.
        const QString folder
            = QFileInfo(m_loader.lock() ? m_loader.lock()->pathToHTML().value_or(QString()) : QString())
                  .canonicalPath();
        // Canonical paths resolve links and ".." and are empty for a missing file. The added slash
        // makes whole folder names match: for the folder "/a/page", "/a/page2/x.html" does not
        // pass.
        const QString target = QFileInfo(url.toLocalFile()).canonicalFilePath();
        QFile file(target);
        if (!folder.isEmpty() && target.startsWith(folder + QLatin1Char('/'))
            && file.open(QIODevice::ReadOnly))
            m_browser->setHtml(QString::fromUtf8(file.readAll()));
        return;
    }
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")
        || scheme == QLatin1String("mailto"))
        m_openUrl(url);
}
