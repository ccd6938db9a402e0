#pragma once

#include <QEasingCurve>
#include <QString>
#include <QVariant>

#include <memory>

class AnimationDelegate;

// One property animation of a layer: the value under `keyPath` moves from `fromValue`
// (the layer's model value when unset) to `toValue` (the model value when unset) during
// `duration` seconds from `beginTime`, in the layer's time base. A begin time of 0 means
// "when added". A plain value: copy it to make a new animation.
struct BasicAnimation {
    enum class FillMode { Removed, Forwards, Backwards, Both };

    QString keyPath;
    QVariant fromValue;
    QVariant toValue;
    double duration = 0.25;
    double beginTime = 0.0;
    QEasingCurve timingFunction { QEasingCurve::Linear };
    FillMode fillMode = FillMode::Removed;
    bool removedOnCompletion = true;
    // Held strongly, as the layer's copies keep their delegate alive.
    std::shared_ptr<AnimationDelegate> delegate;

    double endTime() const { return beginTime + duration; }

    // The curve that eases in and out: cubic bezier (0.42, 0, 0.58, 1).
    static QEasingCurve easeInEaseOut();
};
