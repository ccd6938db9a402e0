/*
 * Keeps a dialog's widgets, its look and its listener together in one controller object. A caller
 * supplies a Configurator and a listener, and the answer comes back through dialogDidChoose rather
 * than a Qt signal, since the class declares none. The widgets are tracked by QPointer, so a
 * widget accessor gives null once its widget has been destroyed. The listener is kept as a weak
 * reference, so whoever sets it must keep it alive for as long as an answer is expected.
 */
#pragma once

#include "VLCocoaPackage/ColoredView.h"
#include "VLCocoaPackage/CustomButtonStyleModifier.h"
#include "VLCocoaPackage/HoverCustomButton.h"
#include "VLCocoaPackage/WindowWithCustomControls.h"
#include "VLCommonCocoaControls/AttributedTextLabel.h"
#include "VLCommonCocoaControls/ScaledImageView.h"
#include "VLCommonCocoaControls/VLMediaResourcesCheckboxButton.h"
#include "foundation/gui/AttributedStringGenerator.h"
#include "foundation/WeakReference.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

// Declared ahead because the listener's callback names the dialog before the class is defined.
class VLMediaResourcesRemoveDialogWC;

// Hears the answer of the media-resources removal dialog.
class VLMediaResourcesRemoveDialogWCListener {
public:
    virtual ~VLMediaResourcesRemoveDialogWCListener() = default;
    // Passes the dialog itself, so one listener can serve several dialogs and tell them apart. The
    // checkbox state comes with the answer, so the listener need not read the button.
    virtual void dialogDidChoose(VLMediaResourcesRemoveDialogWC& dialog, bool shouldContinue, bool checkboxOn)
        = 0;
};

// A borderless, shadowed dialog that asks whether to go on removing media resources and
// hands the pressed button and the checkbox to its listener. Everything it shows comes
// from one configuration; while the caller works it can show a status with a spinner and
// disable its buttons. It never closes itself.
class VLMediaResourcesRemoveDialogWC : public QObject {
public:
    // A plain value that can be copied, but a copy is shallow: the styles and images behind shared
    // pointers, and the two views, are the same objects in both copies. A widget has only one
    // parent, so one set of views cannot dress two dialogs at once.
    struct Configurator {
        QString continueBtnTitle;
        QString skipBtnTitle;
        QString checkBoxTitle;
        QString generalTitle;
        // None is distinct from an empty string, so test the optional before reading it.
        std::optional<QString> subTitle;
        QString message;
        std::shared_ptr<AttributedStringGenerator> checkBoxTextStyle;
        // The numeric fields start at zero because a plain qreal without an initializer would hold
        // an indeterminate value.
        qreal controlsTop = 0;
        qreal controlsLeading = 0;
        qreal windowCornerRadius = 0;
        std::shared_ptr<AttributedStringGenerator> windowTitleStyle;
        std::shared_ptr<AttributedStringGenerator> titleStyle;
        std::shared_ptr<AttributedStringGenerator> subTitleStyle;
        std::shared_ptr<AttributedStringGenerator> bodyMessageLabelStyle;
        std::shared_ptr<AttributedStringGenerator> statusLabelStyle;
        ImagePtr applicationIcon;
        // An image despite its name; the dialog's accessor of the same name returns the widget
        // instead.
        ImagePtr bodyImageView;
        ImagePtr checkboxImage;
        ImagePtr checkboxAlternateImage;
        // Tracked, not owned: it reads as null if the widget is destroyed elsewhere, and dropping
        // the configuration does not delete the widget.
        QPointer<QWidget> backgroundView;
        QColor footerViewColor;
        CustomButtonStyleModifierPtr skipButtonStyle;
        CustomButtonStyleModifierPtr continueButtonStyle;
        HoverCustomButton::ImagesSet skipButtonImgSet;
        HoverCustomButton::ImagesSet continueButtonImgSet;
        // A view that is also a VLCustomSpinner, or none.
        QPointer<QWidget> spinnerView;
    };

    VLMediaResourcesRemoveDialogWC();
    ~VLMediaResourcesRemoveDialogWC() override;

    WindowWithCustomControls* window() const { return m_window; }
    const std::optional<Configurator>& configurator() const { return m_configurator; }
    // Taken by value so a caller can move a large configuration in; none is a legal argument,
    // which is why the getter returns an optional that must be tested.
    void setConfigurator(std::optional<Configurator> configurator);
    std::shared_ptr<VLMediaResourcesRemoveDialogWCListener> listener() const;
    // Replaces the listener set before, so there is one at a time; passing none leaves the dialog
    // without a listener.
    void setListener(std::optional<WeakReference<VLMediaResourcesRemoveDialogWCListener>> listener)
    {
        m_listener = std::move(listener);
    }

    void showProcessing(const QString& statusText, bool processing);

    void onContinueButtonPressed();
    void onSkipButtonPressed();
    void performClose();

    // Outlets.
    ScaledImageView* applicationIconImgView() const { return m_applicationIconImgView; }
    ScaledImageView* bodyImageView() const { return m_bodyImageView; }
    AttributedTextLabel* titleLabel() const { return m_titleLabel; }
    AttributedTextLabel* subTitleLabel() const { return m_subTitleLabel; }
    AttributedTextLabel* bodyMessageLabel() const { return m_bodyMessageLabel; }
    AttributedTextLabel* statusLabel() const { return m_statusLabel; }
    AttributedTextLabel* windowTitle() const { return m_windowTitle; }
    VLMediaResourcesCheckboxButton* dontShowAgainBtn() const { return m_dontShowAgainBtn; }
    HoverCustomButton* continueBtn() const { return m_continueBtn; }
    HoverCustomButton* skipBtn() const { return m_skipBtn; }
    QWidget* spinnerView() const { return m_spinnerView; }
    QWidget* backgroundContainerView() const { return m_backgroundContainerView; }
    ColoredView* footerView() const { return m_footerView; }
    ColoredView* footerBackgroundView() const { return m_footerBackgroundView; }

private:
    void buildWindow();
    void applyDialogConfigurator(const Configurator& configurator);
    void applyFooterLook(qreal cornerRadius);
    // Puts `view` in `container` behind its other views, filling it; a different view
    // held before leaves.
    static void replaceView(QPointer<QWidget>& held, QWidget* view, QWidget* container);
    void reportChoice(bool shouldContinue);

    // QPointer follows a widget without owning it. Destroying this controller therefore deletes no
    // widget through these fields; that takes a Qt parent or an explicit delete.
    QPointer<WindowWithCustomControls> m_window;
    QPointer<ScaledImageView> m_applicationIconImgView;
    QPointer<ScaledImageView> m_bodyImageView;
    QPointer<AttributedTextLabel> m_titleLabel;
    QPointer<AttributedTextLabel> m_subTitleLabel;
    QPointer<AttributedTextLabel> m_bodyMessageLabel;
    QPointer<AttributedTextLabel> m_statusLabel;
    QPointer<AttributedTextLabel> m_windowTitle;
    QPointer<VLMediaResourcesCheckboxButton> m_dontShowAgainBtn;
    QPointer<HoverCustomButton> m_continueBtn;
    QPointer<HoverCustomButton> m_skipBtn;
    QPointer<QWidget> m_spinnerView;
    QPointer<QWidget> m_backgroundContainerView;
    QPointer<ColoredView> m_footerView;
    QPointer<ColoredView> m_footerBackgroundView;

    std::optional<Configurator> m_configurator;
    std::optional<WeakReference<VLMediaResourcesRemoveDialogWCListener>> m_listener;
    // These two are separate from the m_spinnerView and m_backgroundContainerView outlets. They
    // have the exact type that replaceView takes by reference, so it can swap the widget and
    // update the field together.
    QPointer<QWidget> m_spinner;
    QPointer<QWidget> m_backgroundView;
    // Keeps the footer's background rounded at its lower corners only.
    QPointer<QObject> m_footerCorners;
};
