#pragma once

#include "Space_Atlas/scanning/DockProgressSink.h"

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <memory>

class PMProgressIndicator;
class Scheduler;

// The shared painter of the launcher icon's progress: every registered indicator is drawn
// there, the first one whose progress is known as the launcher's bar. A request draws 0.1 s
// later; requests made meanwhile join that redraw, so a steady stream of values still
// redraws once per 0.1 s. Main thread only.
class PMProgressIndicatorController : public QObject {
public:
    static constexpr int kRedrawDelayMilliseconds = 100;

    // Sends to the launcher on the session bus.
    static PMProgressIndicatorController& sharedInstance();

    // Redraws on the main queue unless another scheduler is given.
    explicit PMProgressIndicatorController(
        std::shared_ptr<DockProgressSink> sink, Scheduler* scheduler = nullptr, QObject* parent = nullptr);

    // Both ask for a redraw 0.1 s later, or join the one already pending.
    void addProgressIndicator(PMProgressIndicator* indicator);
    void removeProgressIndicator(PMProgressIndicator* indicator);
    // Draws now; a pending redraw is dropped.
    void drawProgressIndicators();
    // The plain icon again.
    void restoreIcon();
    int numProgressIndicators() const;

private:
    void scheduleRedraw();

    std::shared_ptr<DockProgressSink> m_sink;
    Scheduler& m_scheduler;
    QList<QPointer<PMProgressIndicator>> m_progressIndicators;
    // The pending redraw, if any: only the one scheduled last may draw.
    bool m_redrawPending = false;
    std::uint64_t m_redrawGeneration = 0;
};
