/*
 * Puts a page into the page window and opens that window as a sheet, in two delayed steps.
 * showHTML checks the parent and the page file at once, then queues setting the loader, and the
 * sheet follows after sheetDelayMilliseconds. Actions from the page window come back through
 * onDialogueAction and go on to the listeners.
 */
#include "VelmoraRate/RateHTMLPresenterImp.h"

#include "VLCocoaPackage/Tabs.h"
#include "VelmoraRate/RateUniversalHTMLLoader.h"
#include "VelmoraRate/RateWindowController.h"
#include "foundation/Scheduler.h"

#include <QDebug>
#include <QFileInfo>

RateHTMLPresenterImp::RateHTMLPresenterImp(
    std::function<QWidget*()> mainWindow, Scheduler& scheduler, RateWindowController& pageWindow)
    : m_mainWindow(std::move(mainWindow))
    , m_scheduler(scheduler)
    , m_pageWindow(pageWindow)
{
}

bool RateHTMLPresenterImp::showHTML(const std::shared_ptr<RateUniversalHTMLLoader>& loader,
    QWidget* contextWindow, std::function<void()> ended)
{
    QWidget* parent = contextWindow ? contextWindow : m_sheetParent.data();
    if (!parent && m_mainWindow)
        parent = m_mainWindow();
    if (!parent || !loader)
        return false;
    const std::optional<QString> path = loader->pathToHTML();
    if (!path) {
        qWarning().noquote() << "App tried to present html for " + loader->typeIdentifier()
                + ", but file not found";
        return false;
    }
    if (!QFileInfo(*path).isFile()) {
        qWarning().noquote() << "App tried to present html for " + loader->typeIdentifier()
                + ", but file at path \"" + *path + "\" does not exist";
        return false;
    }
    m_sheetParent = parent;
    // weak_from_this is empty unless a shared_ptr owns this object, and the queued steps below
    // would then stop at their first check.
    m_pageWindow.setDelegate(weak_from_this());
    QPointer<QWidget> target(parent);
    std::weak_ptr<RateUniversalHTMLLoader> weakLoader = loader;
    m_scheduler.async([this, self = weak_from_this(), target, weakLoader,
                          ended = std::move(ended)]() mutable {
        if (!self.lock())
            return;
        m_pageWindow.setLoader(weakLoader);
        m_scheduler.after(sheetDelayMilliseconds, [this, self, target, ended = std::move(ended)]() mutable {
            // The parent or the page window may be gone after the delay; `ended` still runs here,
            // because a caller such as RateManager waits for it to clear its busy flag.
            if (!self.lock() || !target || !m_pageWindow.window()) {
                if (ended)
                    ended();
                return;
            }
            Tabs::vl_beginSheet(target, m_pageWindow.window(), std::move(ended));
        });
    });
    return true;
}

void RateHTMLPresenterImp::hideHTML()
{
    if (QWidget* window = m_pageWindow.window())
        Tabs::vl_endSheet(window);
}

void RateHTMLPresenterImp::onDialogueAction(
    const QString& action, const std::shared_ptr<RateUniversalHTMLLoader>& loader)
{
    m_listeners.forEach([&](RateHTMLPresenterListener& listener) { listener.onPageAction(action, loader); });
}
