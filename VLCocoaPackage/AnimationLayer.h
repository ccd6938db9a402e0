#pragma once

#include "VLCocoaPackage/BasicAnimation.h"

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <vector>

// The animated state of one view: model values by key path plus the animations running
// on them. A view paints from `presentationValue` and repaints on `needsDisplay`, which
// fires on every frame while an animation runs. Animations stop by themselves at their
// end (removed unless `removedOnCompletion` is off) and tell their delegate.
// Main thread only.
class AnimationLayer : public QObject {
    Q_OBJECT
public:
    using Clock = std::function<double()>;

    explicit AnimationLayer(QObject* parent = nullptr);
    ~AnimationLayer() override;

    // Seconds on a monotonic clock shared by every layer.
    static double currentMediaTime();
    // The layer's time base: this layer has no offset or speed of its own, so a media
    // time (or another layer's time) is its own time.
    double convertTime(double time, const AnimationLayer* fromLayer = nullptr) const;
    // The current time in this layer's time base.
    double currentTime() const;
    // Replaces the clock (the default reads `currentMediaTime`); meant for tests.
    void setClock(Clock clock);

    QVariant value(const QString& keyPath) const { return m_model.value(keyPath); }
    void setValue(const QString& keyPath, const QVariant& value);

    // Stores a copy under `key`, replacing (and stopping) any animation already there.
    void addAnimation(const BasicAnimation& animation, const QString& key);
    // The layer's own copy under `key`, or null.
    std::shared_ptr<const BasicAnimation> animationForKey(const QString& key) const;
    // Keys in the order their animations were added.
    QStringList animationKeys() const;
    void removeAnimationForKey(const QString& key);
    void removeAllAnimations();

    // The value to show for `keyPath` at the current time / at `time`.
    QVariant presentationValue(const QString& keyPath) const;
    QVariant presentationValue(const QString& keyPath, double time) const;

    // Stops the animations that have reached their end by the current time. The frame
    // timer calls it; tests with their own clock call it after moving the clock.
    void advance();

Q_SIGNALS:
    void needsDisplay();

private:
    struct Entry {
        QString key;
        std::shared_ptr<BasicAnimation> animation;
        bool stopped = false;
    };

    void stop(Entry entry, bool finished);
    void updateTimer();

    QVariantMap m_model;
    std::vector<Entry> m_entries;
    Clock m_clock;
    QTimer m_frameTimer;
};
