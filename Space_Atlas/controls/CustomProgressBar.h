#pragma once

#include "VLCocoaPackage/AnimationLayer.h"
#include "VLCocoaPackage/Image.h"

#include <QTimer>
#include <QWidget>

#include <functional>

class Scheduler;

// The bar of a running remove, move or copy: a gradient fill whose width follows the
// progress, with stripes sliding over it while the bar is on. A new target is approached in
// 30 equal steps (every 1/30 s, every 1/150 s for the last stretch to 1.0); the bar never
// moves back. Values outside [0, 1] are clamped and a non-finite value is ignored, so every
// approach ends. Main thread only.
class CustomProgressBar : public QWidget {
public:
    static constexpr int stepsPerApproach = 30;
    static constexpr double tickSeconds = 1.0 / 30.0;
    static constexpr double finalTickSeconds = 1.0 / 150.0;
    static constexpr int completionDelayMilliseconds = 200;
    static constexpr double stripeSlideSeconds = 0.5;

    // `scheduler` drives the steps and the completion; it must outlive the bar.
    explicit CustomProgressBar(QWidget* parent = nullptr);
    CustomProgressBar(Scheduler& scheduler, QWidget* parent = nullptr);
    ~CustomProgressBar() override;

    void setProgress(float value);
    // On: the stripes slide and the fill shows. Off: nothing shows and the values are 0.
    void turnOnCandyAnimation(bool on);
    // Stops the approach where it is.
    void stopForced();

    // Called once, 0.2 s after the bar completes at 1.0; cleared then.
    void setCompletionOnFinish(std::function<void()> completion)
    {
        m_completionOnFinish = std::move(completion);
    }
    bool hasCompletionOnFinish() const { return bool(m_completionOnFinish); }

    float currentValue() const { return m_current; }
    float finalValue() const { return m_final; }
    float stepValue() const { return m_step; }
    bool isApproaching() const { return m_timerRunning; }
    double tickInterval() const { return m_tickInterval; }
    bool candyAnimatable() const { return m_candyAnimatable; }
    // Width of the fill in points: the width times the current value, truncated.
    int fillWidth() const;
    // The stripes' shift in points, from −(stripe image width) to 0.
    double stripeOffset() const;
    // The stripes' clock in seconds (the animation layers' media time by default).
    void setClock(AnimationLayer::Clock clock);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void tick();
    void scheduleTick();
    double now() const;

    Scheduler& m_scheduler;
    ImagePtr m_stripes;
    int m_imageWidth = 0;
    bool m_candyAnimatable = true;
    float m_current = 0.0F;
    float m_step = 0.0F;
    float m_final = 0.0F;
    // Each new approach gets a new generation; ticks of an older one do nothing.
    quint64 m_timerGeneration = 0;
    bool m_timerRunning = false;
    double m_tickInterval = tickSeconds;
    qint64 m_timerStartMs = 0;
    int m_ticksScheduled = 0;
    std::function<void()> m_completionOnFinish;
    AnimationLayer::Clock m_clock;
    double m_stripeStart = 0.0;
    QTimer m_frameTimer;
};
