/*
 * Holds the content of a message popover as plain values behind the read-only MessagePopoverInfo
 * interface. Values enter through the constructor, the factory or the setters, and the getters
 * return copies, so a later setter does not change what a reader already took. Values are not
 * checked against each other: an info can hold both a link and an action title.
 */
#pragma once

#include "Space_Atlas/controls/MessagePopoverInfo.h"

#include <memory>

// A popover info that stores its five values; each may be replaced.
class MessagePopoverInfoImpl : public MessagePopoverInfo {
public:
    MessagePopoverInfoImpl(QString message, std::optional<QString> urlText, std::optional<QString> urlLink,
        std::optional<QString> actionButtonTitle, std::function<void()> actionButtonBlock);

    // Only the message is required. An omitted block is an empty std::function, which throws when
    // called, so test it first.
    static std::shared_ptr<MessagePopoverInfoImpl> newWithMessage(QString message,
        std::optional<QString> urlText = std::nullopt, std::optional<QString> urlLink = std::nullopt,
        std::optional<QString> actionButtonTitle = std::nullopt,
        std::function<void()> actionButtonBlock = {});

    QString message() const override { return m_message; }
    void setMessage(QString message) { m_message = std::move(message); }
    std::optional<QString> url() const override { return m_url; }
    void setUrl(std::optional<QString> url) { m_url = std::move(url); }
    std::optional<QString> urlText() const override { return m_urlText; }
    void setUrlText(std::optional<QString> text) { m_urlText = std::move(text); }
    std::optional<QString> actionButtonTitle() const override { return m_actionButtonTitle; }
    void setActionButtonTitle(std::optional<QString> title) { m_actionButtonTitle = std::move(title); }
    std::function<void()> actionButtonBlock() const override { return m_actionButtonBlock; }
    void setActionButtonBlock(std::function<void()> block) { m_actionButtonBlock = std::move(block); }

private:
    QString m_message;
    std::optional<QString> m_url;
    std::optional<QString> m_urlText;
    std::optional<QString> m_actionButtonTitle;
    std::function<void()> m_actionButtonBlock;
};
