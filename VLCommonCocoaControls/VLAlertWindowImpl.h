#pragma once

#include "VLCocoaPackage/CustomButton.h"
#include "VLCocoaPackage/HoverCustomButton.h"
#include "VLCommonCocoaControls/AlertWindowCanBecomeKeyWindow.h"
#include "VLCommonCocoaControls/AlertWindowConfig.h"
#include "VLCommonCocoaControls/AttributedTextLabel.h"
#include "VLCommonCocoaControls/ImageCheckBox.h"
#include "VLCommonCocoaControls/ScaledImageView.h"
#include "VLCommonCocoaControls/VLAlertWindow.h"
#include "VLCommonCocoaControls/VLAlertsControllerDelegate.h"
#include "foundation/WeakReference.h"

#include <QObject>
#include <QPointer>

// An alert window driven by a configuration and one handler per control: a title, a text,
// an icon, up to three response buttons, a checkbox that reports the user's choice and a
// read-more link, in one of four fixed window sizes. It never shows or closes itself.
// Escape answers as escPressed, Return as the first button.
class VLAlertWindowImpl : public QObject, public VLAlertWindow {
public:
    enum class AlertLayoutSize { standard, withOneActionButton, withCheckbox, withReadMoreLink };

    VLAlertWindowImpl();
    ~VLAlertWindowImpl() override;

    // VLAlertWindow
    QWidget* window() const override { return m_window; }
    std::function<void()> firstButtonAction() const override { return m_firstButtonAction; }
    void setFirstButtonAction(std::function<void()> action) override
    {
        m_firstButtonAction = std::move(action);
    }
    std::function<void()> secondButtonAction() const override { return m_secondButtonAction; }
    void setSecondButtonAction(std::function<void()> action) override
    {
        m_secondButtonAction = std::move(action);
    }
    std::function<void()> escAction() const override { return m_escAction; }
    void setEscAction(std::function<void()> action) override { m_escAction = std::move(action); }
    std::function<void(bool)> checkboxActionWithUserDecision() const override { return m_checkboxAction; }
    void setCheckboxActionWithUserDecision(std::function<void(bool)> action) override;
    void configureReadMoreLink(std::optional<QString> title, std::function<void()> action) override;

    std::shared_ptr<VLAlertsControllerDelegate> controller() const;
    void setController(std::optional<WeakReference<VLAlertsControllerDelegate>> controller)
    {
        m_controller = std::move(controller);
    }
    void setThirdButtonAction(std::function<void()> action) { m_thirdButtonAction = std::move(action); }
    bool isReadMoreButtonPresent() const { return m_isReadMoreButtonPresent; }
    const AlertWindowConfig& config() const { return m_config; }
    void setConfig(AlertWindowConfig config) { m_config = std::move(config); }

    void applyAlertConfig();
    void updateAlertLayout();
    AlertLayoutSize alertLayoutSize() const;

    // The actions of the controls.
    void okButtonPressed();
    void cancelButtonPressed();
    void escPressed();
    void thirdButtonPressed();
    void readMoreButtonSelector();

    // Outlets.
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

    // The layout distances of the current layout size (points).
    struct Metrics {
        qreal iconLeft, iconTop, iconWidth, iconHeight, titleTop, textTop, textLeft, checkboxTop,
            checkboxBottom, mostRightButtonWidth;
        bool checkboxEnabled;
        QSize window;
    };
    static Metrics metricsFor(AlertLayoutSize size);
    const Metrics& metrics() const { return m_metrics; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void configureAlertButtons(const std::map<AlertWindowButtonType, AlertWindowButtonConfig>& buttons);
    void replaceBackgroundView(QWidget* view);
    void answerWithButton(std::optional<bool> decision, const std::function<void()>& action);
    void layoutContent();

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

    std::optional<WeakReference<VLAlertsControllerDelegate>> m_controller;
    bool m_isReadMoreButtonPresent = false;
    AlertWindowConfig m_config;
    std::function<void()> m_firstButtonAction;
    std::function<void()> m_secondButtonAction;
    std::function<void()> m_thirdButtonAction;
    std::function<void()> m_infoButtonAction;
    std::function<void()> m_escAction;
    std::function<void(bool)> m_checkboxAction;
    Metrics m_metrics = metricsFor(AlertLayoutSize::standard);
};
