#pragma once

#include <QPointF>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

class PanelWidthConstraint;
class ResizePanelViewDelegate;
namespace platform {
class UserDefaults;
}

// The drag handle on the left edge of the side panel: dragging it left widens the panel,
// right narrows it, between 311 points and the window width minus 712 (so the volume list
// and the diagram keep their room); the width is remembered across launches. The same
// bounds hold for the width the handle is given and whenever the window is resized: a
// narrower window narrows the panel, and a wider one gives it back the width chosen.
class ResizePanelView : public QWidget {
public:
    static constexpr double defaultWidth = 311.0;
    // Room kept for the diagram (400) and the volume list (312).
    static constexpr double reservedWindowWidth = 400.0 + 312.0;
    static inline const QString savePanelWidthKey = QStringLiteral("savePanelWidthKey");

    explicit ResizePanelView(QWidget* parent = nullptr);
    // Remembers the width in `defaults` (the standard defaults otherwise).
    explicit ResizePanelView(platform::UserDefaults& defaults, QWidget* parent = nullptr);
    ~ResizePanelView() override;

    // Gives the constraint the remembered width, or 311 when none (or no usable number) is
    // stored.
    static void restoreWidthWithConstraint(
        PanelWidthConstraint* constraint, platform::UserDefaults& defaults);
    static void restoreWidthWithConstraint(PanelWidthConstraint* constraint);

    std::shared_ptr<PanelWidthConstraint> constraint() const { return m_constraint; }
    // Takes the constraint's width as the one chosen and fits it to the window.
    void setConstraint(std::shared_ptr<PanelWidthConstraint> constraint);
    std::shared_ptr<ResizePanelViewDelegate> delegate() const { return m_delegate.lock(); }
    void setDelegate(std::weak_ptr<ResizePanelViewDelegate> delegate) { m_delegate = std::move(delegate); }
    double maxWidth() const { return m_maxWidth; }
    // The width chosen by the last drag or the restored one, before the window's bound.
    std::optional<double> chosenWidth() const { return m_chosenWidth; }
    // The panel width allowed in a window that wide for a wanted width.
    static double boundedWidth(double wanted, double windowWidth);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void watchWindow();
    void fitToWindow();

    platform::UserDefaults& m_defaults;
    std::shared_ptr<PanelWidthConstraint> m_constraint;
    std::weak_ptr<ResizePanelViewDelegate> m_delegate;
    std::optional<QPointF> m_startPoint;
    std::optional<double> m_initialWidth;
    // The width a drag has reached, stored once when the drag ends.
    std::optional<double> m_draggedWidth;
    double m_maxWidth = defaultWidth;
    std::optional<double> m_chosenWidth;
    QPointer<QWidget> m_watchedWindow;
};
