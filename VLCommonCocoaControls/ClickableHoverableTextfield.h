#pragma once

#include "VLCommonCocoaControls/AttributedTextLabel.h"
#include "foundation/gui/AttributedStringGenerator.h"

#include <QCursor>

#include <memory>
#include <optional>

// A text field that behaves like a link: restyled while the pointer is over it, raised by
// one point while hovered when it has a resting position, showing its own cursor, and
// sending `action` when pressed unless disabled. A press never edits or selects.
class ClickableHoverableTextfield : public AttributedTextLabel {
    Q_OBJECT
public:
    explicit ClickableHoverableTextfield(QWidget* parent = nullptr);

    // Sets up pointer tracking; call once, after construction.
    void awakeFromNib();

    bool disabled() const { return m_disabled; }
    void setDisabled(bool disabled) { m_disabled = disabled; }
    bool hovered() const { return m_hovered; }
    void setHovered(bool hovered) { m_hovered = hovered; }
    bool trackingEnabled() const { return m_trackingEnabled; }
    void setTrackingEnabled(bool enabled) { m_trackingEnabled = enabled; }
    const std::shared_ptr<AttributedStringGenerator>& mainStyle() const { return m_mainStyle; }
    void setMainStyle(std::shared_ptr<AttributedStringGenerator> style) { m_mainStyle = std::move(style); }
    const std::shared_ptr<AttributedStringGenerator>& hoveredStyle() const { return m_hoveredStyle; }
    void setHoveredStyle(std::shared_ptr<AttributedStringGenerator> style)
    {
        m_hoveredStyle = std::move(style);
    }
    // The frame's y while not hovered; while hovered the field sits one point higher.
    std::optional<qreal> originYNumber() const { return m_originYNumber; }
    void setOriginYNumber(std::optional<qreal> y) { m_originYNumber = y; }
    const std::optional<QCursor>& useCursor() const { return m_useCursor; }
    void setUseCursor(std::optional<QCursor> cursor);

    void setVisible(bool visible) override;

    void mouseEntered();
    void mouseExited();

Q_SIGNALS:
    void action();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyCurrentStyle();
    // Re-reads whether the pointer is over the field.
    void refreshTrackingArea();
    void moveToOrigin(qreal offset);

    bool m_disabled = false;
    bool m_hovered = false;
    bool m_trackingEnabled = true;
    std::shared_ptr<AttributedStringGenerator> m_mainStyle;
    std::shared_ptr<AttributedStringGenerator> m_hoveredStyle;
    std::optional<qreal> m_originYNumber;
    std::optional<QCursor> m_useCursor;
    bool m_tracking = false;
};
