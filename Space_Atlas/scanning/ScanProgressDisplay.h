#pragma once

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <optional>

class PMProgressIndicator;
class QLabel;
class Scheduler;
class VCGProgressIndicator;

// What shows a walk's progress: the launcher progress bar, the spinner and the count of
// progress steps beside it. At a walk's end the bar runs to full in steps before the walk
// is reported finished.
class ScanProgressDisplay : public QObject {
public:
    static constexpr double dockFullValue = 1000.0;
    static constexpr int finishTickMilliseconds = 100;
    static constexpr double finishStep = 75.0;
    static constexpr double finishStartValue = 500.0;

    // The bar's steps at a walk's end run on `scheduler`.
    explicit ScanProgressDisplay(Scheduler& scheduler);
    ScanProgressDisplay(const ScanProgressDisplay&) = delete;
    ScanProgressDisplay& operator=(const ScanProgressDisplay&) = delete;

    // Each is shown from the start of a walk to its end.
    void setDockProgress(PMProgressIndicator* indicator);
    void setSpinner(VCGProgressIndicator* spinner);
    void setStatusField(QLabel* status);

    // A walk starts: the bar is empty (moving without a value when the size to expect is
    // unknown), the spinner turns, the count starts again.
    void begin(bool indeterminate);
    // A progress step: the counted size against the size to expect.
    void step(double countedSize, std::int64_t expectedSize);
    std::int32_t nposition() const { return m_count; }
    // The walk has finished: `whenFull` runs once the bar is full.
    void finish(std::uint64_t walk, std::function<void()> whenFull);
    bool isFinishing() const { return m_finishingWalk.has_value(); }
    // A finishing run still under way stops.
    void cancelFinish();
    // The walk ended: all three go.
    void end();

private:
    void finishTick(std::uint64_t walk, std::uint64_t generation);
    void scheduleFinishTick(std::uint64_t walk, std::uint64_t generation);

    Scheduler& m_scheduler;
    QPointer<PMProgressIndicator> m_dockProgress;
    QPointer<VCGProgressIndicator> m_spinner;
    QPointer<QLabel> m_status;
    bool m_walkShown = false;
    std::int32_t m_count = 0;
    std::optional<std::uint64_t> m_finishingWalk;
    std::uint64_t m_finishGeneration = 0;
    double m_finishValue = 0.0;
    std::function<void()> m_whenFull;
};
