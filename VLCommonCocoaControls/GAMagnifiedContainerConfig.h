#pragma once

#include <QtGlobal>

class QWidget;

// What a magnifier inset shows: a step picture under a numbered badge or a check mark.
enum class GAMagnifiedContainerTopContentType { label, image };

struct GAMagnifiedContainerConfig {
    // The step shown in the lens; the container takes it as its child.
    QWidget* content = nullptr;
    GAMagnifiedContainerTopContentType topContentType = GAMagnifiedContainerTopContentType::label;
    // The badge's number, for a label.
    int number = 0;
    qreal contentWidth = 0;
    qreal topViewTopSpace = 0;
    qreal topViewRightSpace = 0;
    qreal contentTopSpace = 0;
    qreal contentRightSpace = 0;
};
