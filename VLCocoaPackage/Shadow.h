#pragma once

#include <QColor>
#include <QMetaType>
#include <QPointF>

// A drop shadow under drawn text or shapes. The offset is in Qt's coordinates (a positive
// y puts the shadow below). The default colour is black at one third opacity.
struct Shadow {
    QPointF offset;
    qreal blurRadius = 0;
    QColor color = QColor(0, 0, 0, 85);

    bool operator==(const Shadow&) const = default;
};

Q_DECLARE_METATYPE(Shadow)
