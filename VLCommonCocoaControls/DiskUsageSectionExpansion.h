#pragma once

#include "VLCocoaPackage/AnimationLayer.h"
#include "VLCommonCocoaControls/DiskUsageSectionStateHandler.h"

#include <functional>
#include <memory>

class DiskUsageOverallPage;
class QWidget;

// The disk-usage section's part that opens and closes under the header: its shown height,
// animated, and the expanded flag the host keeps across launches. The section grows and
// shrinks with it; `relayout` lays the section out after each step.
class DiskUsageSectionExpansion {
public:
    static constexpr double expandedHeight = 137.0;
    static constexpr double collapsedHeight = 0.0;
    static constexpr double expandDuration = 0.3;
    static constexpr double openBeforeSlideDuration = 0.15;

    DiskUsageSectionExpansion(QWidget* section, DiskUsageOverallPage& page,
        std::shared_ptr<DiskUsageSectionStateHandler> handler, std::function<void()> relayout);

    double height() const { return m_height; }
    bool isExpanded() const { return m_expanded; }
    // The clock of the animations (the animation layers' media time by default).
    void setClock(AnimationLayer::Clock clock) { m_clock = std::move(clock); }

    // The state the host kept, at once (open without a host).
    void restore();
    // Animated; the host learns the new state when the animation ends.
    void expand();
    void collapse();
    // Opens at once when open, briefly otherwise, and tells the host now; then runs `then`.
    void openThen(std::function<void()> then);

private:
    void setHeight(double height);
    void animateTo(double target, double duration, std::function<void()> completion);

    QWidget* m_section;
    DiskUsageOverallPage& m_page;
    std::shared_ptr<DiskUsageSectionStateHandler> m_handler;
    std::function<void()> m_relayout;
    AnimationLayer::Clock m_clock;
    double m_height = expandedHeight;
    bool m_expanded = false;
};
