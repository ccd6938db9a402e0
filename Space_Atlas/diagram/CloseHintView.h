#pragma once

#include <QWidget>

// A view around the diagram that closes the hint bubble as soon as the pointer moves over
// it, so the bubble never lingers once the pointer has left the sectors for the space
// beside them. It tracks the pointer only while enabled.
class CloseHintView : public QWidget {

public:
    explicit CloseHintView(QWidget* parent = nullptr);
    ~CloseHintView() override;

    // Starts or stops tracking pointer moves without a pressed button.
    void myAddTrackingArea();
    void myRemoveTrackingArea();
    void updateTrackingAreas();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};
