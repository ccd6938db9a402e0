#pragma once

#include "VLCocoaPackage/Image.h"

#include <QString>

class QPainter;
class QRectF;

// The named images the list cells paint, each loaded once. Main thread only.
class ListImages {
public:
    ListImages() = delete;

    // Null when there is no image of that name.
    static ImagePtr named(const QString& name);
    // Draws the named image into the rectangle; nothing when it is missing.
    static void draw(QPainter& painter, const QString& name, const QRectF& target);
};
