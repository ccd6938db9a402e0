#pragma once

#include <QString>

#include <functional>
#include <optional>

// What a message popover explains: a tagged message (text inside <w> is highlighted) and
// either a link or an action button below it.
class MessagePopoverInfo {
public:
    virtual ~MessagePopoverInfo() = default;
    virtual QString message() const = 0;
    virtual std::optional<QString> url() const = 0;
    virtual std::optional<QString> urlText() const = 0;
    // Its presence selects the action-button layout, whatever the link says.
    virtual std::optional<QString> actionButtonTitle() const = 0;
    virtual std::function<void()> actionButtonBlock() const = 0;
};

// Supplies a popover's content.
class MessagePopoverConfigurator {
public:
    virtual ~MessagePopoverConfigurator() = default;
    virtual const MessagePopoverInfo& messageInfo() const = 0;
};
