#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class VLAlert;

// Opens a web address in the desktop's browser. When no browser can be started the user is
// not left with nothing: an alert names the address to open, with a button that copies it.
class BrowserLink {
public:
    using Opener = std::function<bool(const QUrl&)>;
    using AlertFactory = std::function<std::shared_ptr<VLAlert>()>;

    // By default the desktop's URL handler and the standard alert.
    static void open(const QUrl& url, const Opener& opener = {}, const AlertFactory& makeAlert = {});

    static QString noBrowserMessage();
    static QString noBrowserInformative(const QUrl& url);
    static QString copyAddressButtonTitle();
};
