#pragma once

#include "Space_Atlas/promotion/SupportEmail.h"

#include <functional>
#include <memory>

class VLAlert;

// Hands an e-mail to the desktop's mail program (`xdg-email`, else a mailto: address). When
// neither can be started, the message is not lost: an alert shows the address, the subject
// and the text, with a button that copies them.
class MailLink {
public:
    // Each answers whether the mail program could be started.
    using Starter = std::function<bool(const SupportEmail&)>;
    using AlertFactory = std::function<std::shared_ptr<VLAlert>()>;

    // By default `xdg-email`, then the desktop's URL handler, then the standard alert.
    static void compose(const SupportEmail& email, const Starter& xdgEmail = {},
        const Starter& mailtoUrl = {}, const AlertFactory& makeAlert = {});

    static QString noMailProgramMessage();
    static QString noMailProgramInformative(const SupportEmail& email);
    static QString copyMessageButtonTitle();
    // What the copy button puts on the clipboard.
    static QString clipboardText(const SupportEmail& email);
};
