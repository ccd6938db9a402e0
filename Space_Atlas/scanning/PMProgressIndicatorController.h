#pragma once

#include "Space_Atlas/scanning/DockProgressSink.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>

class PMProgressIndicator;

// The shared painter of the launcher icon's progress: every registered indicator is drawn
// there, the first one whose progress is known as the launcher's bar. Redraws are
// coalesced to one per 0.1 s. Main thread only.
class PMProgressIndicatorController : public QObject {
    Q_OBJECT
public:
    static constexpr int kRedrawDelayMilliseconds = 100;

    // Sends to the launcher on the session bus.
    static PMProgressIndicatorController& sharedInstance();

    explicit PMProgressIndicatorController(std::shared_ptr<DockProgressSink> sink, QObject* parent = nullptr);

    // Both schedule a redraw 0.1 s later, replacing a pending one.
    void addProgressIndicator(PMProgressIndicator* indicator);
    void removeProgressIndicator(PMProgressIndicator* indicator);
    void drawProgressIndicators();
    // The plain icon again.
    void restoreIcon();
    int numProgressIndicators() const;

private:
    void scheduleRedraw();

    std::shared_ptr<DockProgressSink> m_sink;
    QList<QPointer<PMProgressIndicator>> m_progressIndicators;
    QTimer m_redrawTimer;
};
