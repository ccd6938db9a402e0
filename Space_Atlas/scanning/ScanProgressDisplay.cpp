/*
 * Drives the launcher bar, the spinner and the count through one walk: begin, a step for each
 * progress report, finish, then end. finish does not hide anything; it fills the bar on scheduler
 * ticks and calls back, and the caller then calls end. Each widget may be missing or already
 * deleted, so it is tested before each use.
 */
#include "Space_Atlas/scanning/ScanProgressDisplay.h"

#include "Space_Atlas/scanning/PMProgressIndicator.h"
#include "Space_Atlas/scanning/VCGProgressIndicator.h"
#include "foundation/Scheduler.h"

#include <QLabel>

#include <algorithm>
#include <cmath>

ScanProgressDisplay::ScanProgressDisplay(Scheduler& scheduler)
    : m_scheduler(scheduler)
{
}

void ScanProgressDisplay::setDockProgress(PMProgressIndicator* indicator)
{
    m_dockProgress = indicator;
    if (indicator) {
        indicator->setMaxValue(dockFullValue);
        // A bar handed over between walks is stopped; during a walk its animation is left alone.
        if (!m_walkShown)
            indicator->stopAnimation();
    }
}

void ScanProgressDisplay::setSpinner(VCGProgressIndicator* spinner)
{
    m_spinner = spinner;
}

void ScanProgressDisplay::setStatusField(QLabel* status)
{
    m_status = status;
    if (status && !m_walkShown)
        status->hide();
}

void ScanProgressDisplay::begin(bool indeterminate)
{
    m_walkShown = true;
    if (m_spinner)
        m_spinner->startAnimation();
    m_count = 0;
    // The count beside the spinner is the new walk's, shown from its first progress.
    if (m_status) {
        m_status->clear();
        m_status->show();
    }
    if (m_dockProgress) {
        m_dockProgress->setDoubleValue(m_dockProgress->minValue());
        m_dockProgress->setDrawDockProgress(true);
        m_dockProgress->setIndeterminate(indeterminate);
        m_dockProgress->startAnimation();
    }
}

void ScanProgressDisplay::step(double countedSize, std::int64_t expectedSize)
{
    // The step is counted even when no size is expected, so nposition() moves on while the bar and
    // the label stay.
    ++m_count;
    if (expectedSize < 1)
        return;
    // Whole steps only: 333 counted of 500 expected gives 666, and the exact value 1000 is reached
    // when both sizes are equal.
    if (m_dockProgress)
        m_dockProgress->setDoubleValue(std::trunc(countedSize / double(expectedSize) * dockFullValue));
    if (m_status)
        m_status->setNum(int(m_count));
}

void ScanProgressDisplay::finish(std::uint64_t walk, std::function<void()> whenFull)
{
    m_finishValue = m_dockProgress ? m_dockProgress->doubleValue() : 0.0;
    // A bar that is already full calls back inside this call, so isFinishing() does not become
    // true. Without a bar the value is 0 and the ticks still run.
    if (m_finishValue == dockFullValue) {
        whenFull();
        return;
    }
    // The bar runs to full in steps before the walk is reported finished.
    m_finishingWalk = walk;
    m_whenFull = std::move(whenFull);
    scheduleFinishTick(walk, ++m_finishGeneration);
}

void ScanProgressDisplay::scheduleFinishTick(std::uint64_t walk, std::uint64_t generation)
{
    // A tick can fire after the display is gone, hence the guarded pointer.
    const QPointer<ScanProgressDisplay> guard = this;
    m_scheduler.after(finishTickMilliseconds, [guard, walk, generation] {
        if (guard)
            guard->finishTick(walk, generation);
    });
}

void ScanProgressDisplay::finishTick(std::uint64_t walk, std::uint64_t generation)
{
    // A cancel or a newer run has changed the generation; returning without a new tick ends the
    // old chain.
    if (generation != m_finishGeneration || m_finishingWalk != walk)
        return;
    // From 200 the first tick jumps to 500, then 575, 650 and so on to 950; the eighth tick gives
    // 1025, which is past full, and calls back.
    m_finishValue = std::max(m_finishValue + finishStep, finishStartValue);
    if (m_finishValue > dockFullValue) {
        // The run is cleared and the callback moved out before it is called, because the callback
        // may itself call cancelFinish(), which empties m_whenFull.
        m_finishingWalk.reset();
        if (const std::function<void()> whenFull = std::exchange(m_whenFull, nullptr))
            whenFull();
        m_finishValue = dockFullValue;
        if (m_dockProgress)
            m_dockProgress->setDoubleValue(m_finishValue);
        return;
    }
    if (m_dockProgress)
        m_dockProgress->setDoubleValue(m_finishValue);
    scheduleFinishTick(walk, generation);
}

void ScanProgressDisplay::cancelFinish()
{
    m_finishingWalk.reset();
    m_whenFull = nullptr;
    // The tick already scheduled is not withdrawn; the new generation makes it do nothing.
    ++m_finishGeneration;
}

void ScanProgressDisplay::end()
{
    m_walkShown = false;
    if (m_dockProgress) {
        m_dockProgress->setDrawDockProgress(false);
        m_dockProgress->setDoubleValue(m_dockProgress->minValue());
        m_dockProgress->stopAnimation();
    }
    if (m_spinner)
        m_spinner->stopAnimation();
    // The count belongs to the walk, not to any row: it leaves with the spinner.
    if (m_status) {
        m_status->hide();
        m_status->clear();
    }
}
