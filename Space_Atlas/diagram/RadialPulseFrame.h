#pragma once

// One moment of the scanning pulse: the glow fades in and out once a second while it grows
// from three quarters to full size every second, and a thin circle around it fades in and
// out once a second, three quarters of a second out of step.
struct RadialPulseFrame {
    static constexpr int periodMilliseconds = 1000;

    double glowOpacity = 0.0;
    double glowScale = 1.0;
    double circleOpacity = 0.0;

    // The frame `seconds` after the pulse started.
    static RadialPulseFrame at(double seconds);
};
