#pragma once

#include "VLCocoaPackage/CustomButtonStyleModifier.h"
#include "VLCocoaPackage/HoverCustomButton.h"
#include "VLCocoaPackage/Image.h"
#include "VLCommonCocoaControls/PrivacyPolicyWindowController.h"
#include "foundation/gui/AttributedStringGenerator.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QTextCharFormat>

#include <memory>
#include <optional>

class AttributedTextLabel;
class ColoredView;
class PopupWindowMainView;
class QLabel;
class VLPrivacyPolicyWindow;

// A sheet that asks the user to accept the privacy policy and the terms and conditions:
// the application's name, a description whose two phrases link to the two pages, and the
// buttons Quit and Accept, which tell the delegate no and yes. Quit does not end the
// application: the delegate decides. Everything it shows comes from its configurator.
class VLPrivacyPolicyWindowController : public QObject, public PrivacyPolicyWindowController {
public:
    struct Configurator {
        QString defaultAppName;
        CustomButtonStyleModifierPtr quitButtonStyle;
        CustomButtonStyleModifierPtr acceptButtonStyle;
        QColor centralBackgroundViewColor;
        QColor bottomBackgroundViewColor;
        QColor separatorColor;
        ImagePtr bgImage;
        std::shared_ptr<AttributedStringGenerator> titleLabelStyle;
        std::shared_ptr<AttributedStringGenerator> buttonsTitleTextViewContainerTextStyle;
        QColor linkColor;
        qreal windowCornerRadius = 0;
        // Installed below the window's content; the window takes it.
        PopupWindowMainView* backgroundView = nullptr;
        HoverCustomButton::ImagesSet quitButtonImageSet;
        HoverCustomButton::ImagesSet acceptButtonImageSet;
        qreal descriptionTopDistance = 0;
        qreal bottomBarOpacity = 1;
    };

    static constexpr QSize windowSize { 440, 236 };

    VLPrivacyPolicyWindowController();
    ~VLPrivacyPolicyWindowController() override;

    // Stored and applied at once.
    void setConfigurator(Configurator configurator);
    const std::optional<Configurator>& configurator() const { return m_configurator; }

    std::shared_ptr<PrivacyPolicyWindowControllerDelegate> delegate() const override
    {
        return m_delegate.lock();
    }
    void setDelegate(std::weak_ptr<PrivacyPolicyWindowControllerDelegate> delegate) override
    {
        m_delegate = std::move(delegate);
    }
    QWidget* window() override;

    void quitButtonAction();
    void acceptButtonAction();

    AttributedTextLabel* titleLabel() const { return m_titleLabel; }
    QLabel* descriptionLabel() const { return m_descriptionLabel; }
    HoverCustomButton* quitButton() const { return m_quitButton; }
    HoverCustomButton* acceptButton() const { return m_acceptButton; }

private:
    void windowDidLoad();
    void applyConfigurator();
    void decide(bool decision);

    std::optional<Configurator> m_configurator;
    std::weak_ptr<PrivacyPolicyWindowControllerDelegate> m_delegate;
    std::unique_ptr<VLPrivacyPolicyWindow> m_window;
    QPointer<PopupWindowMainView> m_backgroundView;
    QWidget* m_backgroundContainerView = nullptr;
    QLabel* m_bgImageView = nullptr;
    AttributedTextLabel* m_titleLabel = nullptr;
    QLabel* m_descriptionLabel = nullptr;
    ColoredView* m_centralBackgroundView = nullptr;
    ColoredView* m_separateLineColoredView = nullptr;
    ColoredView* m_bottomBarColoredView = nullptr;
    HoverCustomButton* m_quitButton = nullptr;
    HoverCustomButton* m_acceptButton = nullptr;
};
