#pragma once

#include "VLCocoaPackage/CustomButton.h"
#include "VLCocoaPackage/HoverCustomButton.h"
#include "VLCommonCocoaControls/AlertWindowCanBecomeKeyWindow.h"
#include "VLCommonCocoaControls/AttributedTextLabel.h"
#include "VLCommonCocoaControls/ImageCheckBox.h"
#include "VLCommonCocoaControls/ScaledImageView.h"

#include <QPointer>
#include <QSize>

// The views of the older alert window, built in code: an icon, a title over a text, three
// response buttons, a checkbox and a read-more link over a background container. The views
// are held weakly, as outlets are; whoever owns these deletes the window.
class VLAlertWindowViews {
public:
    explicit VLAlertWindowViews(QSize size);

    AlertWindowCanBecomeKeyWindow* window() const { return m_window; }
    AttributedTextLabel* alertTitleField() const { return m_alertTitleField; }
    AttributedTextLabel* alertSubtitleField() const { return m_alertSubtitleField; }
    HoverCustomButton* firstButton() const { return m_firstButton; }
    HoverCustomButton* secondButton() const { return m_secondButton; }
    HoverCustomButton* thirdButton() const { return m_thirdButton; }
    ImageCheckBox* checkboxButton() const { return m_checkboxButton; }
    ScaledImageView* alertIcon() const { return m_alertIcon; }
    CustomButton* readMoreButton() const { return m_readMoreButton; }
    QWidget* backgroundContainerView() const { return m_backgroundContainerView; }
    QWidget* backgroundView() const { return m_backgroundView; }

    // The view behind everything; the one it replaces leaves the window but lives on.
    void replaceBackgroundView(QWidget* view);

private:
    QPointer<AlertWindowCanBecomeKeyWindow> m_window;
    QPointer<AttributedTextLabel> m_alertTitleField;
    QPointer<AttributedTextLabel> m_alertSubtitleField;
    QPointer<HoverCustomButton> m_firstButton;
    QPointer<HoverCustomButton> m_secondButton;
    QPointer<HoverCustomButton> m_thirdButton;
    QPointer<ImageCheckBox> m_checkboxButton;
    QPointer<ScaledImageView> m_alertIcon;
    QPointer<CustomButton> m_readMoreButton;
    QPointer<QWidget> m_backgroundContainerView;
    QPointer<QWidget> m_backgroundView;
};
