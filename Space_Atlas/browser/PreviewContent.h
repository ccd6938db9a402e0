#pragma once

#include <QImage>
#include <QString>

// What the live preview shows of a file: its picture, the beginning of its text, or
// neither (the view then shows the icon and facts).
struct PreviewContent {
    enum class Kind { none, image, text };

    Kind kind = Kind::none;
    QImage image;
    QString text;
    // The text stops before the end of the file.
    bool textCut = false;
};
