#pragma once

#include "Space_Atlas/browser/SegmentView.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QVariantAnimation;
class SegmentButton;
class SelectedSegmentView;

// The switch above the lower pane between the column browser (0) and the biggest files
// (1): two buttons in a rounded frame with a marker that slides under the selected one in
// 0.3 s. Its owner hears of each press, also on the segment already selected, and of each
// selection from code that changes the segment.
class SegmentController : public QWidget, public SegmentView {
public:
    static constexpr int animationMilliseconds = 300;
    static constexpr double frameCornerRadius = 14.0;
    static constexpr int markerInset = 2;

    explicit SegmentController(QWidget* parent = nullptr);
    ~SegmentController() override;

    QWidget* view() { return this; }
    SegmentButton* outlineButton() const { return m_outlineButton; }
    SegmentButton* biggestButton() const { return m_biggestButton; }
    SelectedSegmentView* marker() const { return m_marker; }
    // The marker's left edge: the selected button's x plus markerInset, animated by a press.
    int selectionLeading() const { return m_selectionLeading; }

    void setOnSegmentSelected(std::function<void(int)> handler) { m_onSegmentSelected = std::move(handler); }

    // SegmentView. The selected segment changes only when a press's animation has ended.
    int selectedSegment() const override;
    void setSelectedSegment(int index) override;

    // The action of both buttons.
    void onSegmentPressed(SegmentButton* pressed);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutButtons();
    void updateMarker(SegmentButton* previous);
    void setSelectionLeading(int leading);

    SegmentButton* m_outlineButton;
    SegmentButton* m_biggestButton;
    SelectedSegmentView* m_marker;
    SegmentButton* m_activeSegment;
    std::function<void(int)> m_onSegmentSelected;
    int m_selectionLeading = 0;
    QPointer<QVariantAnimation> m_animation;
};
