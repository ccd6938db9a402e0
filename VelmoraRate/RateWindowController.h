#pragma once

#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>

class RateDialogueDelegate;
class RatePageBrowser;
class RateUniversalHTMLLoader;

// The borderless page window. Setting a loader loads its page (a fixed error text without
// one); a page's "app://" links go to the delegate as actions, http, https and mailto links
// to the user's browser or mail program, file links and about:blank load in the window, and
// nothing else goes anywhere.
class RateWindowController {
public:
    using UrlOpener = std::function<void(const QUrl&)>;
    static inline const QString brokenPageText
        = QStringLiteral("<center><br><br>Oops. Something broken...<br><h1>\u25D5\uFE35\u25D5");

    // The process's page window.
    static RateWindowController& shared();

    explicit RateWindowController(UrlOpener openUrl = {});
    ~RateWindowController();

    void setDelegate(std::weak_ptr<RateDialogueDelegate> delegate) { m_delegate = std::move(delegate); }
    void setLoader(std::weak_ptr<RateUniversalHTMLLoader> loader);
    QWidget* window() const { return m_window; }
    RatePageBrowser* browser() const { return m_browser; }
    bool isLoaded() const { return m_isLoaded; }

    // What a followed link does (see the class comment).
    void decidePolicyForLink(const QString& href);

private:
    void reloadPage();

    std::weak_ptr<RateDialogueDelegate> m_delegate;
    std::weak_ptr<RateUniversalHTMLLoader> m_loader;
    bool m_isLoaded = false;
    QPointer<QWidget> m_window;
    RatePageBrowser* m_browser = nullptr;
    UrlOpener m_openUrl;
};
