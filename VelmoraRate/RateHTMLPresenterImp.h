#pragma once

#include "VelmoraRate/RateDialogueDelegate.h"
#include "VelmoraRate/RateHTMLPresenter.h"

#include <QPointer>
#include <QWidget>

class RateWindowController;
class Scheduler;

// Shows the pages in the shared page window as a sheet, a second after the page was set,
// over the context window, else the last parent, else the main window. Hands the pages'
// actions to its listeners, newest first.
class RateHTMLPresenterImp : public RateHTMLPresenter,
                             public RateDialogueDelegate,
                             public std::enable_shared_from_this<RateHTMLPresenterImp> {
public:
    static constexpr int sheetDelayMilliseconds = 1000;

    RateHTMLPresenterImp(
        std::function<QWidget*()> mainWindow, Scheduler& scheduler, RateWindowController& pageWindow);

    WeakDelegates<RateHTMLPresenterListener>& listeners() override { return m_listeners; }
    bool showHTML(const std::shared_ptr<RateUniversalHTMLLoader>& loader, QWidget* contextWindow,
        std::function<void()> ended = {}) override;
    void hideHTML() override;
    void onDialogueAction(
        const QString& action, const std::shared_ptr<RateUniversalHTMLLoader>& loader) override;

    QWidget* sheetParent() const { return m_sheetParent; }

private:
    WeakDelegates<RateHTMLPresenterListener> m_listeners;
    QPointer<QWidget> m_sheetParent;
    std::function<QWidget*()> m_mainWindow;
    Scheduler& m_scheduler;
    RateWindowController& m_pageWindow;
};
