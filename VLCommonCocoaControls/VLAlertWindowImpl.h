/*
 * Ties the controls of an alert window to their handlers, its configuration and its layout. The
 * button handlers and the configuration are only stored when set, while the checkbox and read-more
 * setters also update the controls. A new configuration reaches the window at applyAlertConfig,
 * and answers are told to a controller that is held weakly.
 */
#pragma once

#include "VLCommonCocoaControls/AlertWindowConfig.h"
#include "VLCommonCocoaControls/VLAlertWindow.h"
#include "VLCommonCocoaControls/VLAlertWindowLayout.h"
#include "VLCommonCocoaControls/VLAlertWindowViews.h"
#include "VLCommonCocoaControls/VLAlertsControllerDelegate.h"
#include "foundation/WeakReference.h"

#include <QObject>

// An alert window driven by a configuration and one handler per control: a title, a text,
// an icon, up to three response buttons, a checkbox that reports the user's choice and a
// read-more link, in one of four fixed window sizes. It never shows or closes itself.
// Escape answers as escPressed, Return as the first button.
class VLAlertWindowImpl : public QObject, public VLAlertWindow {
public:
    using AlertLayoutSize = VLAlertWindowLayout::Size;

    VLAlertWindowImpl();
    ~VLAlertWindowImpl() override;

    // VLAlertWindow
    QWidget* window() const override { return m_views.window(); }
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

    // Null when no controller was set or when the one set is gone, so check the result before use.
    std::shared_ptr<VLAlertsControllerDelegate> controller() const;
    void setController(std::optional<WeakReference<VLAlertsControllerDelegate>> controller)
    {
        m_controller = std::move(controller);
    }
    // Not part of VLAlertWindow, so an owner needs this class to listen to the third button.
    void setThirdButtonAction(std::function<void()> action) { m_thirdButtonAction = std::move(action); }
    // True when configureReadMoreLink last got both a title and an action.
    bool isReadMoreButtonPresent() const { return m_isReadMoreButtonPresent; }
    const AlertWindowConfig& config() const { return m_config; }
    // The controls keep their old look until applyAlertConfig runs, though alertLayoutSize already
    // goes by the new configuration.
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
    const VLAlertWindowViews& views() const { return m_views; }
    const VLAlertWindowLayout::Metrics& metrics() const { return m_layout.metrics(); }

protected:
    // Watches the window, not this object: it handles Escape, Return and keypad Enter, and lays
    // the controls out again on a resize.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectControls();
    void configureAlertButtons(const std::map<AlertWindowButtonType, AlertWindowButtonConfig>& buttons);
    // The decision is true for the first button, false for the second and for Escape, and empty
    // for the third, which leaves the checkbox handler uncalled.
    void answerWithButton(std::optional<bool> decision, const std::function<void()>& action);

    VLAlertWindowViews m_views;
    // Keeps the metrics of the last chosen size, so a resize can lay out again without choosing
    // anew.
    VLAlertWindowLayout m_layout;
    std::optional<WeakReference<VLAlertsControllerDelegate>> m_controller;
    bool m_isReadMoreButtonPresent = false;
    AlertWindowConfig m_config;
    std::function<void()> m_firstButtonAction;
    std::function<void()> m_secondButtonAction;
    std::function<void()> m_thirdButtonAction;
    std::function<void()> m_infoButtonAction;
    std::function<void()> m_escAction;
    std::function<void(bool)> m_checkboxAction;
};
