#pragma once

#include "VLCocoaPackage/AnimationLayer.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <vector>

// Moves a few values together from where they are to where they go over one duration, eased
// in and out, then runs a completion once. Each frame writes every value through its setter.
// The group belongs to `owner` and dies with it (its completion then never runs). Time comes
// from the given clock (the animation layers' media time when none), so a test moves the
// clock and calls advanceAll(). Main thread only.
class AnimationGroup : public QObject {
    Q_OBJECT
public:
    struct Track {
        double from = 0.0;
        double to = 0.0;
        std::function<void(double)> apply;
    };

    // A duration of 0 (or less) writes the end values and completes before returning.
    static AnimationGroup* run(QObject* owner, double duration, std::vector<Track> tracks,
        std::function<void()> completion = {}, AnimationLayer::Clock clock = {});

    // Writes the values for the clock's present time; completes once the duration has passed.
    void advance();
    bool isFinished() const { return m_finished; }
    double duration() const { return m_duration; }

    // Advances every running group under `owner` (its children's included).
    static void advanceAll(QObject* owner);

private:
    AnimationGroup(QObject* owner, double duration, std::vector<Track> tracks,
        std::function<void()> completion, AnimationLayer::Clock clock);
    double now() const;

    double m_duration;
    std::vector<Track> m_tracks;
    std::function<void()> m_completion;
    AnimationLayer::Clock m_clock;
    double m_start;
    bool m_finished = false;
    QTimer m_frameTimer;
};
