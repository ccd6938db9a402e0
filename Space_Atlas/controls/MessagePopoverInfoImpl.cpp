/*
 * Moves the five values of a message popover into an object that hands them back through the
 * MessagePopoverInfo interface.
 */
#include "Space_Atlas/controls/MessagePopoverInfoImpl.h"

MessagePopoverInfoImpl::MessagePopoverInfoImpl(QString message, std::optional<QString> urlText,
    std::optional<QString> urlLink, std::optional<QString> actionButtonTitle,
    std::function<void()> actionButtonBlock)
    : m_message(std::move(message))
    , m_url(std::move(urlLink))
    , m_urlText(std::move(urlText))
    , m_actionButtonTitle(std::move(actionButtonTitle))
    , m_actionButtonBlock(std::move(actionButtonBlock))
{
}

// The link's text comes before its address. Both have the same type, so swapped arguments compile
// without a warning and show the address as the text.
std::shared_ptr<MessagePopoverInfoImpl> MessagePopoverInfoImpl::newWithMessage(QString message,
    std::optional<QString> urlText, std::optional<QString> urlLink, std::optional<QString> actionButtonTitle,
    std::function<void()> actionButtonBlock)
{
    return std::make_shared<MessagePopoverInfoImpl>(std::move(message), std::move(urlText),
        std::move(urlLink), std::move(actionButtonTitle), std::move(actionButtonBlock));
}
