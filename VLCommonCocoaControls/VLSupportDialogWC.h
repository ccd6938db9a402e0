#pragma once

#include "VLCocoaPackage/ColoredView.h"
#include "VLCocoaPackage/CustomButtonStyleModifier.h"
#include "VLCocoaPackage/HoverCustomButton.h"
#include "VLCocoaPackage/WindowWithCustomControls.h"
#include "VLCommonCocoaControls/AttributedTextLabel.h"
#include "VLCommonCocoaControls/NeedToAttachProfileDataSource.h"
#include "VLCommonCocoaControls/SupportDialogTextView.h"
#include "foundation/gui/AttributedStringGenerator.h"

#include <QCheckBox>
#include <QFont>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

// The support dialog: a borderless window in which the user writes to the maker's support.
// Its send button hands the e-mail type, the message as typed and the attach-report flag to
// the configurator's `createEmail` and closes the window; the text stays for the next time.
// The package knows nothing of the application: everything comes through the configurator.
class VLSupportDialogWC : public QObject {
public:
    struct Configurator {
        qreal windowCornerRadius = 0;
        qreal controlsTop = 0;
        qreal controlsLeading = 0;
        std::shared_ptr<AttributedStringGenerator> placeholderAttrStringStyle;
        std::shared_ptr<AttributedStringGenerator> headerTitleStyle;
        std::shared_ptr<AttributedStringGenerator> messageLabelStyle;
        std::shared_ptr<AttributedStringGenerator> attachmentCheckboxStyle;
        std::optional<QColor> cursorColor;
        QColor activeAreaBackgroundColor;
        QColor textViewBackgroundColor;
        QColor textViewTextColor;
        HoverCustomButton::ImagesSet sendButtonImageSet;
        CustomButtonStyleModifierPtr sendButtonStyle;
        std::shared_ptr<NeedToAttachProfileDataSource> attachProfileDataOwner;
        std::optional<QFont> textViewtypingAttrs;
        // Type, message, attach flag.
        std::function<void(const QString&, const QString&, bool)> createEmail;
        std::optional<QString> emailCustomSubject;
        QString defaultAppName;
        QPointer<QWidget> backgroundView;
        ImagePtr checkboxImage;
        ImagePtr checkboxAlternateImage;
        qreal textViewBorderWidth = 0;
        std::optional<QColor> textViewBorderColor;
    };

    VLSupportDialogWC();
    ~VLSupportDialogWC() override;

    WindowWithCustomControls* window() const { return m_window; }
    const std::optional<Configurator>& configurator() const { return m_configurator; }
    void setConfigurator(std::optional<Configurator> configurator);

    // Shows the window, or brings it to the front when it is already shown.
    void showWindow();
    void sendButtonPressed();
    void checkboxClick();
    void closeWindow();

    // Outlets.
    QCheckBox* attachmentCheckbox() const { return m_attachmentCheckbox; }
    HoverCustomButton* sendButton() const { return m_sendButton; }
    AttributedTextLabel* messageLabel() const { return m_messageLabel; }
    SupportDialogTextView* messageTextView() const { return m_messageTextView; }
    ColoredView* activeAreaBackgroundView() const { return m_activeAreaBackgroundView; }
    AttributedTextLabel* headerTitle() const { return m_headerTitle; }
    ColoredView* textViewBGView() const { return m_textViewBGView; }
    QWidget* backgroundView() const { return m_backgroundView; }

private:
    void buildWindow();
    void applyConfigurator();

    QPointer<WindowWithCustomControls> m_window;
    std::optional<Configurator> m_configurator;
    QCheckBox* m_attachmentCheckbox = nullptr;
    HoverCustomButton* m_sendButton = nullptr;
    AttributedTextLabel* m_messageLabel = nullptr;
    SupportDialogTextView* m_messageTextView = nullptr;
    ColoredView* m_activeAreaBackgroundView = nullptr;
    AttributedTextLabel* m_headerTitle = nullptr;
    QWidget* m_backgroundContainerView = nullptr;
    ColoredView* m_textViewBGView = nullptr;
    QPointer<QWidget> m_backgroundView;
};
