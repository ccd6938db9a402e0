#pragma once

#include "VLCocoaPackage/HoverCustomButton.h"
#include "VLCommonCocoaControls/AlertWindowCanBecomeKeyWindow.h"
#include "VLCommonCocoaControls/AttributedTextLabel.h"
#include "VLCommonCocoaControls/ImageCheckBox.h"
#include "VLCommonCocoaControls/ScaledImageView.h"
#include "VLCommonCocoaControls/VLCustomAlertButtonRow.h"
#include "VLCommonCocoaControls/VLCustomAlertLayout.h"
#include "VLCommonCocoaControls/VLCustomAlertWindow.h"

#include <QObject>
#include <QPointer>
#include <QPushButton>

#include <memory>

// The window behind every alert: an icon, a message over an informative text, up to
// three response buttons, an optional "do not show again" checkbox and an optional
// read-more link, all drawn with the look of its configuration. It reports the chosen
// response to its completion and never closes itself.
//
// The window and its views are built in code when the controller is made; the views are
// held weakly, as outlets are. The window's size is fixed: `width` wide, 176 high with
// the checkbox and 172 without, or higher when the texts need more lines to show whole. The response buttons are a row of their own, and the layout
// places the views at every layout pass.
class VLCustomAlertWindowImpl : public QObject, public VLCustomAlertWindow {
public:
    using Response = VLAlertButtonType::Response;

    static constexpr qreal defaultWidth = 642.0;
    static constexpr int heightWithCheckbox = 176;
    static constexpr int heightWithoutCheckbox = 172;

    VLCustomAlertWindowImpl();
    ~VLCustomAlertWindowImpl() override;

    // A shared window that is destroyed from the event loop, never inside one of its own
    // button handlers: an alert answered by a click may drop the last reference to it
    // right there.
    static std::shared_ptr<VLCustomAlertWindowImpl> create();

    // VLCustomAlertWindow
    QDialog* window() const override;
    ImageCheckBox* suppressionButton() const override { return m_suppressionButton; }
    bool showsSuppressionButton() const override { return m_showsSuppressionButton; }
    void setShowsSuppressionButton(bool shows) override;
    std::optional<QString> linkButtonTitle() const override { return m_linkButtonTitle; }
    void setLinkButtonTitle(std::optional<QString> title) override;
    std::function<void()> linkButtonAction() const override { return m_linkButtonAction; }
    void setLinkButtonAction(std::function<void()> action) override
    {
        m_linkButtonAction = std::move(action);
    }
    void applyConfig(const VLCustomAlertWindowConfig& config) override;
    void setTexts(const QString& messageText, const QString& informativeText, const QStringList& buttons,
        Response mainButton) override;
    void setTextsWithAttributedInformativeText(const QString& messageText,
        const AttributedString& informativeText, const QStringList& buttons, Response mainButton) override;
    Completion completion() const override { return m_completion; }
    void setCompletion(Completion completion) override { m_completion = std::move(completion); }
    void setWidth(qreal width) override;
    ImagePtr icon() const override { return m_icon; }
    void setIcon(ImagePtr icon) override;
    void close() override;

    // Outlets.
    AttributedTextLabel* messageTextLabel() const { return m_messageTextLabel; }
    AttributedTextLabel* informativeTextLabel() const { return m_informativeTextLabel; }
    HoverCustomButton* responseButton(Response response) const { return m_buttonRow->button(response); }
    const VLCustomAlertButtonRow& buttonRow() const { return *m_buttonRow; }
    ScaledImageView* iconImageView() const { return m_iconImageView; }
    CustomButton* readMoreButton() const { return m_readMoreButton; }
    QWidget* backgroundContainerView() const { return m_backgroundContainerView; }
    QWidget* backgroundView() const { return m_backgroundView; }
    const VLCustomAlertLayout& layout() const { return m_layout; }

    // Every action of the window goes here with its sender; senders that are not one of
    // the window's buttons (the checkbox among them) are ignored.
    void handleButton(QObject* sender);
    // The cancel rule: the first of the first three buttons titled "Cancel" (localized),
    // else the last button when there are at most three; nothing otherwise.
    void answerEscape();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void applyLayoutConstants();
    void layoutContent();
    VLCustomAlertLayout::Views views() const;
    void answer(Response response);
    void setBackgroundView(QWidget* view);
    void setTextsAndButtons(const QStringList& buttons, Response mainButton);

    QPointer<AlertWindowCanBecomeKeyWindow> m_window;
    QPointer<AttributedTextLabel> m_messageTextLabel;
    QPointer<AttributedTextLabel> m_informativeTextLabel;
    std::unique_ptr<VLCustomAlertButtonRow> m_buttonRow;
    QPointer<ImageCheckBox> m_suppressionButton;
    QPointer<QPushButton> m_escButton;
    QPointer<QPushButton> m_returnButton;
    QPointer<ScaledImageView> m_iconImageView;
    QPointer<CustomButton> m_readMoreButton;
    QPointer<QWidget> m_backgroundContainerView;
    QPointer<QWidget> m_backgroundView;
    VLCustomAlertLayout m_layout;

    Completion m_completion;
    VLCustomAlertWindowConfig m_config;
    ImagePtr m_icon;
    bool m_showsSuppressionButton = false;
    std::optional<QString> m_linkButtonTitle;
    std::function<void()> m_linkButtonAction;
    qreal m_width = defaultWidth;
};
