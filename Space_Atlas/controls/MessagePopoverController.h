#pragma once

#include "Space_Atlas/controls/LinkButton.h"
#include "Space_Atlas/controls/MessagePopoverActionButton.h"
#include "Space_Atlas/controls/MessagePopoverInfo.h"
#include "Space_Atlas/controls/Popover.h"
#include "VLCommonCocoaControls/AttributedTextLabel.h"
#include "foundation/gui/AttributedString.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

// Builds a message popover in one of three layouts (message only, message with a link,
// message with an action button) and keeps it. The caller keeps the controller while
// the popover is shown and shows `popover()` itself.
class MessagePopoverController {
public:
    // The width the message wraps at unless the caller sets another.
    static constexpr qreal defaultMessageWidth = 260.0;

    MessagePopoverController();
    ~MessagePopoverController();
    MessagePopoverController(const MessagePopoverController&) = delete;
    MessagePopoverController& operator=(const MessagePopoverController&) = delete;

    // None without an info. An action title selects the action-button layout and the
    // info's link is ignored; otherwise the message with its link, if any.
    static std::unique_ptr<MessagePopoverController> createPopoverWithInfo(const MessagePopoverInfo* info);
    static std::unique_ptr<MessagePopoverController> createPopoverWithMessage(const QString& message);
    static std::unique_ptr<MessagePopoverController> popoverWithMessage(const QString& message)
    {
        return createPopoverWithMessage(message);
    }
    static std::unique_ptr<MessagePopoverController> popoverWithMessageAndUrl(
        const QString& message, const std::optional<QString>& url, const std::optional<QString>& urlText);
    static std::unique_ptr<MessagePopoverController> popoverWithActionButton(const MessagePopoverInfo& info);

    // The tagged message in the popover's text style; text in <w> is bright.
    static AttributedString styledMessage(const QString& message);

    Popover* popover() const { return m_popover; }
    AttributedTextLabel* messageField() const { return m_messageField; }
    // The message field's width. Changing it later widens the field; the wrapping width
    // taken at creation stays.
    std::optional<qreal> messageWidth() const { return m_messageWidth; }
    void setMessageWidth(qreal width);
    std::optional<qreal> preferredMaxLayoutWidth() const { return m_preferredMaxLayoutWidth; }
    LinkButton* urlButton() const { return m_urlButton; }
    MessagePopoverActionButton* actionButton() const { return m_actionButton; }
    const std::function<void()>& actionButtonBlock() const { return m_actionButtonBlock; }
    const std::optional<QString>& urlString() const { return m_urlString; }

    void configureWithInfo(const MessagePopoverInfo& info);
    // Opens the stored address with the desktop when it forms a URL; the popover stays open.
    void openUrl();
    void performAction();

private:
    enum class Layout { message, messageWithUrl, messageWithActionButton };
    void load(Layout layout);
    void applyMessage(const QString& message);

    QPointer<Popover> m_popover;
    QPointer<AttributedTextLabel> m_messageField;
    std::optional<qreal> m_messageWidth;
    std::optional<qreal> m_preferredMaxLayoutWidth;
    QPointer<LinkButton> m_urlButton;
    QPointer<MessagePopoverActionButton> m_actionButton;
    std::function<void()> m_actionButtonBlock;
    std::optional<QString> m_urlString;
};
