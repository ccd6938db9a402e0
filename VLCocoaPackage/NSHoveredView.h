#pragma once

#include "VLCocoaPackage/TrackingArea.h"

#include <QWidget>

#include <functional>
#include <memory>

// A plain view that knows whether the pointer is over it while its window is active,
// and calls `onHoveredValueChanged` on every real change. With `resetHoverOnHiding` it
// re-evaluates the hover when it is hidden or shown. It starts tracking in
// `awakeFromNib` (or when tracking is switched on).
class NSHoveredView : public QWidget {
public:
    using HoveredHandler = std::function<void(bool hovered)>;

    explicit NSHoveredView(QWidget* parent = nullptr);

    virtual void awakeFromNib();

    HoveredHandler onHoveredValueChanged() const { return m_onHoveredValueChanged; }
    void setOnHoveredValueChanged(HoveredHandler handler) { m_onHoveredValueChanged = std::move(handler); }
    bool isHovered() const { return m_isHovered; }
    bool resetHoverOnHiding() const { return m_resetHoverOnHiding; }
    void setResetHoverOnHiding(bool reset) { m_resetHoverOnHiding = reset; }
    bool isTrackingEnable() const { return m_isTrackingEnable; }
    virtual void setTrackingEnable(bool enable);

    void setVisible(bool visible) override;
    virtual void updateTrackingAreas();
    // Hover again from the pointer's place: over the view, in a window, the window active.
    void refreshHoverState();

protected:
    virtual void userWindowDidResignKey();

    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void setHovered(bool hovered);
    void replaceTrackingArea();

    HoveredHandler m_onHoveredValueChanged;
    bool m_isHovered = false;
    bool m_resetHoverOnHiding = false;
    std::shared_ptr<TrackingArea> m_trackingArea;
    bool m_isTrackingEnable = true;
};
