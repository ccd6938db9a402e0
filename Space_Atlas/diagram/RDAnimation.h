#pragma once

#include <QObject>

#include <functional>

class QVariantAnimation;

// The one-second ease-in-out animation behind the diagram's drill, cut and free-space
// changes. Each frame hands the eased progress to `update`; the end, natural or forced,
// hands 1.0 once more and then calls `stop` exactly once. Runs on the main thread's event
// loop: start() returns at once.
class RDAnimation : public QObject {

public:
    using Update = std::function<void(double value)>;
    using Stop = std::function<void()>;

    static constexpr int durationMilliseconds = 1000;

    RDAnimation(Update update, Stop stop, QObject* parent = nullptr);
    ~RDAnimation() override;

    void start();
    bool isAnimating() const { return m_running; }
    // Moves the animation to linear progress p (0 to 1) and reports the eased value; at the
    // end the animation stops.
    void setCurrentProgress(double p);
    // Ends the animation: one more update with 1.0, then the stop callback. A second call,
    // or a call before start, does nothing.
    void stopAnimation();

    // The ease-in-out curve: a cubic Bézier through (0.42, 0) and (0.58, 1).
    static double curveValue(double progress);

private:
    void deliver(double value);

    Update m_update;
    Stop m_stop;
    QVariantAnimation* m_animation;
    bool m_running = false;
    bool m_settingProgress = false;
};
