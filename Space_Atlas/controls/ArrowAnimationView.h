#pragma once

#include "VLCocoaPackage/AnimationLayer.h"
#include "VLCocoaPackage/Image.h"

#include <QPointer>
#include <QWidget>

#include <array>

// Three arrows side by side that, while animated, nudge right, sweep to the view's left
// edge fading out and slide back in, twice per 4.33 s cycle. The animation is a short hint:
// the process plays three cycles in all, then every arrow view stays static. Each
// assignment of `animated` and each layout pass rebuilds the arrows and, when animated,
// starts the sequence from its beginning. Main thread only.
class ArrowAnimationView : public QWidget {
public:
    static constexpr double repeatInterval = 4.332268;
    static constexpr int arrowCount = 3;
    static constexpr int arrowHeight = 37;

    explicit ArrowAnimationView(QWidget* parent = nullptr);
    ~ArrowAnimationView() override;

    bool animated() const { return m_animated; }
    void setAnimated(bool animated);

    void showStaticArrows();
    void showAnimatedArrows();

    // Cycles left to play in this process; the first arrow's finished cycles count down.
    static int remainingArrowAnimationCycles();
    static void setRemainingArrowAnimationCycles(int cycles);

    // The arrows' layers in order, or nulls when the images are missing.
    AnimationLayer* arrowLayer(int index) const { return m_arrows[std::size_t(index)]; }
    // X of the view's middle minus 25: the first arrow's base place.
    double baseX() const;

    // The animations' clock in seconds (the media time by default).
    void setClock(AnimationLayer::Clock clock);
    // Ends the animations due by the clock now; the layers' frame timers do it by themselves.
    void advanceAnimations();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // A fresh root: drops every arrow and animation built before. False when an image is missing.
    bool rebuildArrows();

    bool m_animated = false;
    std::array<ImagePtr, arrowCount> m_images;
    QPointer<QObject> m_root;
    std::array<QPointer<AnimationLayer>, arrowCount> m_arrows;
    AnimationLayer::Clock m_clock;
};
