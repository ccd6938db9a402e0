#pragma once

#include <QLabel>
#include <QPointer>
#include <QProgressBar>

#include <functional>
#include <optional>

class PMProgressIndicatorController;

// The scan's progress bar: besides the bar it can write the percentage and an estimate of
// the remaining time into a label, and it mirrors itself on the launcher icon while
// `drawDockProgress` is set. Values run from `minValue` to `maxValue` (1000 for scans);
// only a change of the whole part of the value counts.
class PMProgressIndicator : public QProgressBar {
public:
    // Seconds to measure the rate over, so that it always covers the last 3.5 to 7 s.
    static constexpr int kRateWindowMilliseconds = 3500;

    using Clock = std::function<qint64()>; // monotonic milliseconds

    explicit PMProgressIndicator(QWidget* parent = nullptr);
    // With another painter and clock (tests).
    PMProgressIndicator(PMProgressIndicatorController& controller, Clock clock, QWidget* parent = nullptr);
    ~PMProgressIndicator() override;

    // The bar is shown only while its scan runs, and its text with it.
    void startAnimation();
    void stopAnimation();

    void setProgressText(QLabel* label) { m_progressText = label; }
    QLabel* progressText() const { return m_progressText; }

    void setMinValue(double value);
    void setMaxValue(double value);
    double minValue() const { return m_minValue; }
    double maxValue() const { return m_maxValue; }
    // An indeterminate indicator (folder scans) shows activity instead of a bar.
    void setIndeterminate(bool indeterminate);
    bool isIndeterminate() const { return m_indeterminate; }

    void setDoubleValue(double value);
    double doubleValue() const { return m_value; }
    // The completed part from 0 to 1, the one fraction every use here takes.
    double fraction() const;

    void updateProgressText();

    bool drawDockProgress() const { return m_drawDockProgress; }
    void setDrawDockProgress(bool draw);
    bool displayPercentage() const { return m_displayPercentage; }
    void setDisplayPercentage(bool display) { m_displayPercentage = display; }
    bool displayTimeRemaining() const { return m_displayTimeRemaining; }
    void setDisplayTimeRemaining(bool display) { m_displayTimeRemaining = display; }

    // "About ten minutes remaining" and its kin, by remaining seconds.
    static QString remainingTimeText(double seconds);
    // None unless the rate is above zero and the remaining time finite.
    static std::optional<QString> remainingTimeText(
        double fraction, double startFraction, double elapsedSeconds);

private:
    void applyRange();

    PMProgressIndicatorController& m_controller;
    Clock m_clock;
    QPointer<QLabel> m_progressText;
    std::optional<qint64> m_startTime;
    std::optional<qint64> m_startTime2;
    double m_startFraction = 0;
    double m_startFraction2 = 0;
    bool m_drawDockProgress = true;
    bool m_displayPercentage = false;
    bool m_displayTimeRemaining = true;
    int m_lastValue = 0;
    double m_value = 0;
    double m_minValue = 0;
    double m_maxValue = 1000;
    bool m_indeterminate = false;
};
