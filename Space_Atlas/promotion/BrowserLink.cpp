/*
 * Tries to open an address and, when that fails, shows a modal alert that spells it out and can
 * copy it. Both the opener and the alert can be replaced by the caller.
 */
#include "Space_Atlas/promotion/BrowserLink.h"

#include "VLCommonCocoaControls/VLAlert.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>

void BrowserLink::open(const QUrl& url, const Opener& opener, const AlertFactory& makeAlert)
{
    const bool opened = opener ? opener(url) : QDesktopServices::openUrl(url);
    if (opened)
        return;
    // A factory may return null, which ends the attempt without a message.
    const std::shared_ptr<VLAlert> alert = makeAlert ? makeAlert() : VLAlert::create();
    if (!alert)
        return;
    alert->setMessageText(noBrowserMessage());
    alert->setInformativeText(noBrowserInformative(url));
    alert->addButtonWithTitle(QStringLiteral("OK"));
    alert->addButtonWithTitle(copyAddressButtonTitle());
    // Button results count up in the order added, so the second, the copy button, is first plus
    // one.
    if (alert->runModal() == VLAlert::firstButtonReturn + 1)
        QGuiApplication::clipboard()->setText(url.toString());
}

QString BrowserLink::noBrowserMessage()
{
    return QStringLiteral("No web browser could be started");
}

QString BrowserLink::noBrowserInformative(const QUrl& url)
{
    return QStringLiteral("Open this address in your web browser:\n%1").arg(url.toString());
}

QString BrowserLink::copyAddressButtonTitle()
{
    return QStringLiteral("Copy Address");
}
