#pragma once

#include "VLCocoaPackage/AnimationDelegate.h"
#include "VLCocoaPackage/AnimationLayer.h"
#include "VLCocoaPackage/BasicAnimation.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// Keeps each base animation repeating on a fixed schedule: copy r of base animation i is
// scheduled at its begin time + r × the interval and is added to the layer (under the key
// "i-r") when copy r − 1 has finished; copy r − 2 is removed then. The copies keep the
// manager alive while they stay on the layer, so make it with `create`.
class RepeatingAnimationsManager : public AnimationDelegate,
                                   public std::enable_shared_from_this<RepeatingAnimationsManager> {
public:
    // Told (index of the base animation that finished, number of base animations).
    using FinishedHandler = std::function<void(int index, int count)>;

    static std::shared_ptr<RepeatingAnimationsManager> create(
        AnimationLayer* layer, double repeatingInterval);
    ~RepeatingAnimationsManager() override;

    FinishedHandler onFinishedAnimation() const { return m_onFinishedAnimation; }
    void setOnFinishedAnimation(FinishedHandler handler) { m_onFinishedAnimation = std::move(handler); }

    virtual void addBaseAnimation(const BasicAnimation& animation);
    // Adds the first copy of every base animation.
    virtual void startAnimations();
    // Moves every base animation `t` seconds earlier (for good), then adds the first copies.
    virtual void startAnimationsShifted(double t);
    // Adds copy `repetition` of base animation `index`, after moving the base animation
    // `shift` seconds earlier when given. An index beyond the list adds nothing.
    virtual void addRepetition(int index, int repetition, std::optional<double> shift = std::nullopt);

    void animationDidStop(const BasicAnimation& animation, bool finished) override;

    static QString keyFor(int index, int repetition);
    AnimationLayer* layer() const { return m_layer; }
    double repeatingInterval() const { return m_repeatingInterval; }
    const std::vector<BasicAnimation>& baseAnimations() const { return m_baseAnimations; }

protected:
    RepeatingAnimationsManager(AnimationLayer* layer, double repeatingInterval);

private:
    QPointer<AnimationLayer> m_layer;
    double m_repeatingInterval;
    FinishedHandler m_onFinishedAnimation;
    std::vector<BasicAnimation> m_baseAnimations;
};
