#include "Space_Atlas/scanning/PMProgressIndicatorController.h"

#include "Space_Atlas/scanning/LauncherEntry.h"
#include "Space_Atlas/scanning/PMProgressIndicator.h"

PMProgressIndicatorController& PMProgressIndicatorController::sharedInstance()
{
    static auto* controller = new PMProgressIndicatorController(std::make_shared<LauncherEntry>());
    return *controller;
}

PMProgressIndicatorController::PMProgressIndicatorController(
    std::shared_ptr<DockProgressSink> sink, QObject* parent)
    : QObject(parent)
    , m_sink(std::move(sink))
{
    m_redrawTimer.setSingleShot(true);
    m_redrawTimer.setInterval(kRedrawDelayMilliseconds);
    connect(&m_redrawTimer, &QTimer::timeout, this, &PMProgressIndicatorController::drawProgressIndicators);
}

void PMProgressIndicatorController::addProgressIndicator(PMProgressIndicator* indicator)
{
    if (!m_progressIndicators.contains(indicator))
        m_progressIndicators.append(indicator);
    scheduleRedraw();
}

void PMProgressIndicatorController::removeProgressIndicator(PMProgressIndicator* indicator)
{
    m_progressIndicators.removeAll(indicator);
    scheduleRedraw();
}

int PMProgressIndicatorController::numProgressIndicators() const
{
    int count = 0;
    for (const auto& indicator : m_progressIndicators)
        count += indicator ? 1 : 0;
    return count;
}

void PMProgressIndicatorController::scheduleRedraw()
{
    m_redrawTimer.start();
}

void PMProgressIndicatorController::drawProgressIndicators()
{
    m_redrawTimer.stop();
    m_progressIndicators.removeAll(nullptr);
    // The launcher has one bar and no moving stripe: an indicator without a known
    // progress leaves it to the next one.
    for (const auto& indicator : std::as_const(m_progressIndicators)) {
        if (!indicator->isIndeterminate()) {
            m_sink->showProgress(indicator->fraction());
            return;
        }
    }
    restoreIcon();
}

void PMProgressIndicatorController::restoreIcon()
{
    m_sink->showProgress(std::nullopt);
}
