/*
 * Tries up to three ways of handing over a message, stopping at the first that works: a mail
 * command, a mailto: address, and an alert that can copy the text.
 */
#include "Space_Atlas/promotion/MailLink.h"

#include "VLCommonCocoaControls/VLAlert.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QProcess>

void MailLink::compose(
    const SupportEmail& email, const Starter& xdgEmail, const Starter& mailtoUrl, const AlertFactory& makeAlert)
{
    // An empty starter selects the built-in way. True says only that the program was started, not
    // that a message was sent.
    const bool started = xdgEmail
        ? xdgEmail(email)
        : QProcess::startDetached(QStringLiteral("xdg-email"), email.xdgEmailArguments());
    if (started)
        return;
    if (mailtoUrl ? mailtoUrl(email) : QDesktopServices::openUrl(email.mailtoUrl()))
        return;
    const std::shared_ptr<VLAlert> alert = makeAlert ? makeAlert() : VLAlert::create();
    if (!alert)
        return;
    alert->setMessageText(noMailProgramMessage());
    alert->setInformativeText(noMailProgramInformative(email));
    alert->addButtonWithTitle(QStringLiteral("OK"));
    alert->addButtonWithTitle(copyMessageButtonTitle());
    // Buttons are numbered in the order they were added, so the copy button must stay second.
    if (alert->runModal() == VLAlert::firstButtonReturn + 1)
        QGuiApplication::clipboard()->setText(clipboardText(email));
}

QString MailLink::noMailProgramMessage()
{
    return QStringLiteral("No mail program could be started");
}

QString MailLink::noMailProgramInformative(const SupportEmail& email)
{
    return QStringLiteral("Send your message to %1 with your mail program:\n\n%2")
        .arg(email.recipient, clipboardText(email));
}

QString MailLink::copyMessageButtonTitle()
{
    return QStringLiteral("Copy Message");
}

QString MailLink::clipboardText(const SupportEmail& email)
{
    // All values are filled in by one call, so a "%1" typed in the subject or body stays as text.
    return QStringLiteral("To: %1\nSubject: %2\n\n%3").arg(email.recipient, email.subject, email.body);
}
