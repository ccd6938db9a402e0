#pragma once

#include "Space_Atlas/diagram/DiagramHintPanel.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class HintBubbleView;
class QGridLayout;
class QLabel;
class QVBoxLayout;
class QWidget;
class RadialController;
struct RadialHintText;

// The hint bubble of the main window: decides what it says about the pointed sector, fills
// its name, size and date lines and keeps it beside the pointer. The bubble lies over the
// parent window inside the diagram's bounds (a name too long for them is cut short) and is
// hidden when the application deactivates or the pointer moves onto a view that closes it.
// One bubble serves the window's life: it is shown, moved and hidden, never made or deleted
// while the pointer may be over it.
class PanelController : public QObject, public DiagramHintPanel {

public:
    static constexpr int minimumWidth = 159;
    static constexpr int emptyHeight = 30;
    static constexpr QLatin1StringView closeHintPanelNotification { "performCloseHintPanel" };
    static constexpr QLatin1StringView applicationIsDeactivatingNotification { "applicationIsDeactivating" };

    // `window2Attach` is the main window, `diagram` the controller whose root the markers
    // describe.
    PanelController(QWidget* window2Attach, QPointer<RadialController> diagram, QObject* parent = nullptr);
    ~PanelController() override;

    // The "ShowHint" and "ForceShowHint" settings, and the number of entries the column
    // browser lists in a folder that was not scanned; the settings store and 0 by default.
    void setSettings(std::function<bool()> showHint, std::function<bool()> forceShowHint);
    void setUnscannedItemsCount(std::function<std::int64_t()> count);
    // The area of the parent window the bubble stays inside; the whole window by default.
    void setBounds(std::function<QRect()> bounds);

    // DiagramHintPanel.
    void ShowToolTipforItem(const SectorItem& sector, QPoint screenPoint, float distance) override;
    void hidePanel() override;

    void showPanel();
    void setFrameTopLeftPoint(QPoint screenPoint, float distance);
    // `size` empty hides the size row, a `fullPath` without readable date the date row.
    void setPathText(
        const QString& name, const QString& size, const QByteArray& fullPath, const QString& caption);

    bool isShown() const;
    HintBubbleView* attachedWindow() const;
    QWidget* viewHintContent() const { return m_content; }
    QString nameText() const;
    QString sizeText() const;
    QString dateText() const;
    QString sizeCaption() const;
    bool sizeRowVisible() const;
    bool dateRowVisible() const;

private:
    void fill(const RadialHintText& text);
    QPoint inParent(QPoint screenPoint) const;
    QRect bubbleBounds() const;
    // Sizes the content for its lines, the name cut short to the room beside the anchor, and
    // places the bubble.
    void layoutBubble();

    QPointer<QWidget> window2Attach;
    QPointer<RadialController> m_diagram;
    std::function<bool()> m_showHint;
    std::function<bool()> m_forceShowHint;
    std::function<std::int64_t()> m_unscannedItems;
    std::function<QRect()> m_bounds;
    QString m_name;
    QPoint mPos;
    float m_distance = 14.0f;
    QPointer<QWidget> m_content;
    QVBoxLayout* contentStackView = nullptr;
    QLabel* mLabelPath = nullptr;
    QLabel* mLabelSize = nullptr;
    QLabel* mLabelDate = nullptr;
    QLabel* captSize = nullptr;
    QLabel* captDate = nullptr;
    QPointer<HintBubbleView> m_attachedWindow;
};
