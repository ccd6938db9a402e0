#pragma once

#include <QLabel>

// An image view for places that ask for the unsmoothed family; images have no font
// smoothing, so it draws exactly as a plain image view.
class NSUnsmoothableImageView : public QLabel {
public:
    explicit NSUnsmoothableImageView(QWidget* parent = nullptr)
        : QLabel(parent)
    {
    }
};
