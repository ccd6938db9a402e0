/*
 * Collects redraw requests from the indicators and passes one fraction, or none, to the sink.
 * Adding and removing change the list at once but only schedule the drawing, which reads the
 * fraction when it runs and so shows the latest value. The list does not own its indicators.
 */
#include "Space_Atlas/scanning/PMProgressIndicatorController.h"

#include "Space_Atlas/scanning/LauncherEntry.h"
#include "Space_Atlas/scanning/PMProgressIndicator.h"
#include "foundation/Scheduler.h"

PMProgressIndicatorController& PMProgressIndicatorController::sharedInstance()
{
    // Created on first use and never deleted, so indicators destroyed late in the program's exit
    // can still call it.
    static auto* controller = new PMProgressIndicatorController(std::make_shared<LauncherEntry>());
    return *controller;
}

PMProgressIndicatorController::PMProgressIndicatorController(
    std::shared_ptr<DockProgressSink> sink, Scheduler* scheduler, QObject* parent)
    : QObject(parent)
    , m_sink(std::move(sink))
    , m_scheduler(scheduler ? *scheduler : Scheduler::mainQueue())
{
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
    // Restarting the delay on every request would starve the launcher while the values
    // keep coming faster than 0.1 s apart.
    if (m_redrawPending)
        return;
    m_redrawPending = true;
    // A direct draw also raises the generation. If a request takes 1, a direct draw makes it 2 and
    // a new request 3, the timer of 1 finds 3 and does nothing, so the new request keeps its full
    // delay.
    const std::uint64_t generation = ++m_redrawGeneration;
    const QPointer<PMProgressIndicatorController> guard = this;
    m_scheduler.after(kRedrawDelayMilliseconds, [guard, generation] {
        if (guard && guard->m_redrawPending && guard->m_redrawGeneration == generation)
            guard->drawProgressIndicators();
    });
}

void PMProgressIndicatorController::drawProgressIndicators()
{
    m_redrawPending = false;
    ++m_redrawGeneration;
    // Indicators destroyed since the last draw must go first, because the loop uses each entry
    // unchecked.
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
