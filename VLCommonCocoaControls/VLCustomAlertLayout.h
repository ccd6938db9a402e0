#pragma once

#include <QtGlobal>

class AttributedTextLabel;
class CustomButton;
class ImageCheckBox;
class QWidget;
class ScaledImageView;
class VLCustomAlertButtonRow;

// Where the alert's views go: the distances a layout file's constraints would hold, and the
// pass that places every view by them in a window of the current size. The icon sits at the
// top left, the message and the informative text right of it with the read-more link under
// them, and the bottom row holds the checkbox at the left and the buttons at the right.
class VLCustomAlertLayout {
public:
    // The views the pass places; any may be gone.
    struct Views {
        QWidget* window = nullptr;
        QWidget* backgroundContainer = nullptr;
        ScaledImageView* icon = nullptr;
        AttributedTextLabel* message = nullptr;
        AttributedTextLabel* informative = nullptr;
        ImageCheckBox* checkbox = nullptr;
        CustomButton* link = nullptr;
        const VLCustomAlertButtonRow* buttons = nullptr;
    };

    // The distances (points); the checkbox's bottom distance grows when it is shown.
    void setDistances(bool showsCheckbox);
    qreal iconLeftConstraint() const { return m_iconLeft; }
    qreal iconTopConstraint() const { return m_iconTop; }
    qreal iconWidthConstraint() const { return m_iconWidth; }
    qreal iconHeightConstraint() const { return m_iconHeight; }
    qreal titleTopConstraint() const { return m_titleTop; }
    qreal textTopConstraint() const { return m_textTop; }
    qreal textLeftConstraint() const { return m_textLeft; }
    qreal checkboxTopConstraint() const { return m_checkboxTop; }
    qreal checkboxBottomConstraint() const { return m_checkboxBottom; }

    void apply(const Views& views) const;
    // The window height that shows the whole message and informative text at `windowWidth`:
    // `minimum` (the drawn height) unless the texts need more.
    int fittingHeight(const Views& views, qreal windowWidth, int minimum) const;

private:
    qreal m_iconLeft = 0;
    qreal m_iconTop = 0;
    qreal m_iconWidth = 0;
    qreal m_iconHeight = 0;
    qreal m_titleTop = 0;
    qreal m_textTop = 0;
    qreal m_textLeft = 0;
    qreal m_checkboxTop = 0;
    qreal m_checkboxBottom = 0;
};
