/*
 * Builds the older rating window on demand and keeps it for reuse. The environment given at
 * construction supplies the application name for the title and is passed on to the dialog view,
 * which becomes a child of the window. Both are held by guarded pointers, so if the window is
 * destroyed elsewhere, the next request builds a new one.
 */
#include "VelmoraRate/StarRateWindowController.h"

#include "VelmoraRate/RateDialogUserDefaults.h"
#include "foundation/Scheduler.h"

#include <QDesktopServices>
#include <QVBoxLayout>

RateDialogView::Environment StarRateWindowController::standardEnvironment()
{
    // Static because the environment keeps only its address, which must stay valid after this
    // returns.
    static RateDialogUserDefaults defaults(platform::UserDefaults::standard());
    RateDialogView::Environment environment;
    environment.defaults = &defaults;
    environment.scheduler = &Scheduler::mainQueue();
    environment.openUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    environment.appName = Bundle::mainBundle().bundleName().value_or(QString());
    return environment;
}

StarRateWindowController& StarRateWindowController::sharedInstance(
    std::optional<RateDialogView::Environment> environment)
{
    // The initialiser runs once; an environment passed to a later call is ignored.
    static StarRateWindowController* controller = [&] {
        // Lives until the program ends.
        return new StarRateWindowController(environment ? std::move(*environment) : standardEnvironment());
    }();
    return *controller;
}

StarRateWindowController::StarRateWindowController(RateDialogView::Environment environment)
    : m_environment(std::move(environment))
{
}

StarRateWindowController::~StarRateWindowController()
{
    delete m_window;
}

QWidget* StarRateWindowController::window()
{
    if (m_window)
        return m_window;
    m_window = new QWidget(nullptr, Qt::Dialog);
    m_window->setWindowTitle(QObject::tr("Rate %1 #version#").arg(m_environment.appName));
    auto* layout = new QVBoxLayout(m_window);
    m_view = new RateDialogView(m_environment, m_window);
    layout->addWidget(m_view);
    // Called once per view, after it has been placed in the window's layout.
    m_view->awakeFromNib();
    return m_window;
}
