#pragma once

#include "VLCommonCocoaControls/DiskUsageCategoryViewDelegate.h"
#include "foundation/WeakReference.h"

#include <QColor>
#include <QWidget>

#include <optional>

// The rounded panel of a category row. It draws the look of its state: at rest, under the
// pointer, or pressed; a press and a release anywhere count as a click for the delegate.
class DiskUsageCategoryView : public QWidget {
public:
    // The panel's fill and stroke in one state.
    struct UIConfigurator {
        std::optional<QColor> backgroundColor;
        double borderWidth = 0.0;
        std::optional<QColor> borderColor;
    };

    explicit DiskUsageCategoryView(QWidget* parent = nullptr);

    // Turns tracking on; the row calls it once it is built.
    void awakeFromNib();

    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double radius);
    std::shared_ptr<DiskUsageCategoryViewDelegate> delegate() const;
    void setDelegate(std::optional<WeakReference<DiskUsageCategoryViewDelegate>> delegate);

    bool isMouseOver() const { return m_isMouseOver; }
    bool isMouseDown() const { return m_isMouseDown; }
    bool trackingEnabled() const { return m_trackingEnabled; }
    void setTrackingEnabled(bool enabled) { m_trackingEnabled = enabled; }

    const std::optional<UIConfigurator>& normalStateConfigurator() const { return m_normalStateConfigurator; }
    void setNormalStateConfigurator(std::optional<UIConfigurator> configurator);
    const std::optional<UIConfigurator>& hoverStateConfigurator() const { return m_hoverStateConfigurator; }
    void setHoverStateConfigurator(std::optional<UIConfigurator> configurator);
    const std::optional<UIConfigurator>& clickStateConfigurator() const { return m_clickStateConfigurator; }
    void setClickStateConfigurator(std::optional<UIConfigurator> configurator);

    // The configurator the panel draws with now.
    const std::optional<UIConfigurator>& currentConfigurator() const;

    void mouseEntered();
    void mouseExited();
    void mouseDown();
    void mouseUp();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    double m_cornerRadius = 4.0;
    std::optional<WeakReference<DiskUsageCategoryViewDelegate>> m_delegate;
    bool m_isMouseOver = false;
    bool m_isMouseDown = false;
    bool m_trackingEnabled = false;
    std::optional<UIConfigurator> m_normalStateConfigurator;
    std::optional<UIConfigurator> m_hoverStateConfigurator;
    std::optional<UIConfigurator> m_clickStateConfigurator;
};
