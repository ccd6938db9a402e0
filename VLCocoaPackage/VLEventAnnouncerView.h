#pragma once

#include "VLCocoaPackage/ColoredView.h"
#include "VLCocoaPackage/TrackingArea.h"
#include "VLCocoaPackage/VLEventAnnouncerViewDelegate.h"
#include "foundation/WeakReference.h"

#include <QCursor>

#include <memory>
#include <optional>

// A coloured view that tells its delegate whenever it is pressed, hovered or in the
// active window changes (announced on every assignment, changed or not), and asks the
// delegate to select it when a click is released over it. Unlike hover buttons it
// tracks the pointer in any window, and drops its hover when its window is deactivated.
// It tracks the pointer only after `awakeFromNib`.
class VLEventAnnouncerView : public ColoredView {
public:
    explicit VLEventAnnouncerView(QWidget* parent = nullptr);

    virtual void awakeFromNib();

    std::shared_ptr<VLEventAnnouncerViewDelegate> delegate() const;
    void setDelegate(std::optional<WeakReference<VLEventAnnouncerViewDelegate>> delegate);

    bool isPressed() const { return m_isPressed; }
    bool isInKeyWindow() const { return m_isInKeyWindow; }
    bool isHovered() const { return m_isHovered; }
    void setIsHovered(bool hovered);
    std::optional<QCursor> hoveredCursor() const { return m_hoveredCursor; }
    void setHoveredCursor(std::optional<QCursor> cursor) { m_hoveredCursor = std::move(cursor); }
    bool trackMouseMovedEvents() const { return m_trackMouseMovedEvents; }
    void setTrackMouseMovedEvents(bool track);

    virtual void userWindowDidResignKey();
    virtual void userWindowDidBecomeKey();
    virtual void updateTrackingArea();
    virtual void updateTrackingAreas();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

    // After the view has been added to or removed from a window.
    virtual void viewDidMoveToWindow();

private:
    void setIsPressed(bool pressed);
    void readIsInKeyWindow();

    std::optional<WeakReference<VLEventAnnouncerViewDelegate>> m_delegate;
    bool m_isPressed = false;
    bool m_isInKeyWindow = false;
    bool m_isHovered = false;
    std::optional<QCursor> m_hoveredCursor;
    bool m_trackMouseMovedEvents = false;
    std::shared_ptr<TrackingArea> m_trackingArea;
    bool m_isTrackingEnable = false;
};
