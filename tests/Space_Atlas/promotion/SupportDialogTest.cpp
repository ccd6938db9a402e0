/*
 * Checks the support mail from its text to its sending. The first tests take the mail by itself:
 * how subject, body and signature are put together, and how the result is handed over as an
 * argument list or as a mailto address. The dialog tests then press Send and catch the outcome in
 * a replaced composer or a replaced createEmail callback, so no mail program is started. The
 * dialog presenter, the promo manager and the standard defaults are shared by the whole process,
 * so what a test changes there has to be put back for the tests that follow.
 */
#include "Space_Atlas/promotion/NeedToAttachProfileUserDefaults.h"
#include "Space_Atlas/promotion/PromoManager.h"
#include "Space_Atlas/promotion/SupportDialogWindowPresenter.h"
#include "Space_Atlas/promotion/VLSupportDialogFactory.h"
#include "VLCommonCocoaControls/AttributedTextLabel.h"
#include "VLCommonCocoaControls/EmailLocalizable.h"
#include "platform/UserDefaults.h"

#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

// With neither type nor message the body is just the signature, so tests can append this to a
// message and need not rebuild the version and system lines.
QString signature()
{
    return PromoManager::makeSupportEmail(std::nullopt, std::nullopt).body;
}

TEST(SupportEmailTest, SubjectAndBodyCarryTheNameTypeAndSignature)
{
    const QString name = PromoManager::getAppName();
    const SupportEmail email
        = PromoManager::makeSupportEmail(QStringLiteral("Premium Support"), QStringLiteral("Hello"));
    EXPECT_EQ(email.subject, name + " Premium Support");
    EXPECT_EQ(PromoManager::makeSupportEmail(std::nullopt, QStringLiteral("x")).subject, name);
    EXPECT_TRUE(email.recipient.startsWith("support@"));

    // All six values go into one arg call, which fills the markers in a single pass. With chained
    // calls, a percent marker inside a version or system name could be replaced by a later value.
    const QString expectedSignature
        = QStringLiteral("\n\nSent from:\n%1 %2\n%3\n%4 (%5 %6)\n")
              .arg(name, PromoManager::getAppReleaseVersionWithBuildNumberWithMarks().value_or(""),
                  PromoManager::bundleIdentifier().value_or(""), QSysInfo::prettyProductName(),
                  QSysInfo::kernelType(), QSysInfo::kernelVersion());
    EXPECT_EQ(signature(), expectedSignature) << "no body: the signature alone";
    EXPECT_EQ(email.body, "Hello" + expectedSignature);
}

TEST(SupportEmailTest, TheComposerGetsAnArgumentListOrAnEncodedMailtoAddress)
{
    // The subject and body hold characters with a meaning in a query string or a shell: &, =, +,
    // ;, $( and a line break. Each must arrive as plain text.
    const SupportEmail email { "support@example.org", "Atlas & co", "a=b&c\n+ d; $(rm -rf ~)" };
    // Every value is an argument of its own and stays unquoted, line break included, with the
    // recipient last. Escaping here would show up in the mail.
    EXPECT_EQ(email.xdgEmailArguments(),
        (QStringList { "--utf8", "--subject", "Atlas & co", "--body", "a=b&c\n+ d; $(rm -rf ~)",
            "support@example.org" }));
    const QUrl url = email.mailtoUrl();
    EXPECT_EQ(url.scheme(), "mailto");
    EXPECT_EQ(url.path(), "support@example.org");
    // FullyDecoded is needed to compare with the original text, because the default form may leave
    // some characters percent-encoded. An unencoded & in the body would end the item early and
    // leave only "a=b".
    const QUrlQuery query(url);
    EXPECT_EQ(query.allQueryItemValues("subject", QUrl::FullyDecoded), QStringList { "Atlas & co" });
    EXPECT_EQ(
        query.allQueryItemValues("body", QUrl::FullyDecoded), QStringList { "a=b&c\n+ d; $(rm -rf ~)" });
}

class SupportDialogTest : public ::testing::Test {
protected:
    // The composer set by a test captures that test's local vector by reference, while the manager
    // lives on. Clearing it keeps later tests from writing into a vector that is gone.
    void TearDown() override { PromoManager::getInstance().setEmailComposer({}); }
};

TEST_F(SupportDialogTest, OneDialogPerProcessKeepsItsTextAndSendsThroughThePromoManager)
{
    std::vector<SupportEmail> sent;
    PromoManager::getInstance().setEmailComposer([&](const SupportEmail& email) { sent.push_back(email); });

    auto& presenter = SupportDialogWindowPresenter::shared();
    EXPECT_EQ(&presenter, &SupportDialogWindowPresenter::shared());
    VLSupportDialogWC* dialog = presenter.vc();
    ASSERT_TRUE(dialog);
    presenter.showWindow();
    // The second call finds the window already open and must neither make a new dialog nor fail.
    presenter.showWindow();
    EXPECT_EQ(presenter.vc(), dialog) << "shown again, never made twice";
    EXPECT_TRUE(dialog->window()->isVisible());
    EXPECT_EQ(dialog->window()->windowTitle(), PromoManager::getAppName() + " Support");
    EXPECT_TRUE(dialog->attachmentCheckbox()->isHidden()) << "no checkbox style or images here";

    // An empty message goes out as the signature alone.
    dialog->sendButton()->click();
    // The click runs the whole path down to the composer before it returns, so the mail can be
    // counted without waiting. ASSERT guards the index used below.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].subject, PromoManager::getAppName() + " Premium Support");
    EXPECT_EQ(sent[0].body, signature());
    EXPECT_FALSE(dialog->window()->isVisible());

    // The trailing percent sign must come through unchanged when the signature is joined to the
    // message.
    dialog->messageTextView()->setPlainText(QStringLiteral("The scan stops at 40%"));
    dialog->sendButton()->click();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].body, "The scan stops at 40%" + signature());
    // Sending has hidden the window but not emptied the message, and showing the same dialog again
    // does not reset it either.
    presenter.showWindow();
    EXPECT_EQ(dialog->messageTextView()->toPlainText(), "The scan stops at 40%") << "the text stays";
    // The dialog outlives this test, so it is closed to leave no open window behind.
    dialog->closeWindow();
}

TEST_F(SupportDialogTest, TheAttachFlagFollowsTheStoredPreference)
{
    platform::UserDefaults& defaults = platform::UserDefaults::standard();
    std::vector<bool> flags;
    auto configurator = VLSupportDialogFactory::applicationConfigurator();
    // Replacing the last step of sending records just the attach flag. The subject and body are
    // ignored here.
    configurator.createEmail = [&](const QString&, const QString&, bool attach) { flags.push_back(attach); };
    VLSupportDialogWC dialog;
    EXPECT_TRUE(dialog.attachmentCheckbox()->isChecked()) << "no configurator: on, nothing applied";
    EXPECT_EQ(dialog.headerTitle()->stringValue(), "");
    dialog.setConfigurator(configurator);
    EXPECT_NE(dialog.headerTitle()->stringValue(), "");

    // Nothing has been stored by this test yet, so this press relies on the preference still being
    // on. That is why the test ends by writing true.
    dialog.sendButtonPressed();
    // The preference changes without a new configurator. The next press must already report false,
    // so the flag has to be read at the time of sending and not remembered from setConfigurator.
    defaults.setBool(NeedToAttachProfileUserDefaults::key, false);
    dialog.sendButtonPressed();
    EXPECT_EQ(flags, (std::vector<bool> { true, false }));

    // Where the checkbox is shown, clicking it stores the preference.
    configurator.attachmentCheckboxStyle = std::make_shared<EmptyAttributedStringGenerator>();
    // The pixels are left unset because nothing here looks at them. The checkbox just needs an
    // image to be shown.
    auto image = std::make_shared<Image>(QSizeF(4, 4), QList<QImage> { QImage(4, 4, QImage::Format_ARGB32) });
    configurator.checkboxImage = image;
    configurator.checkboxAlternateImage = image;
    // The style and images were added after the first setConfigurator, so the configurator is
    // handed over again. This also brings the checkbox in line with the stored false.
    dialog.setConfigurator(configurator);
    EXPECT_FALSE(dialog.attachmentCheckbox()->isHidden());
    EXPECT_FALSE(dialog.attachmentCheckbox()->isChecked());
    dialog.attachmentCheckbox()->click();
    EXPECT_EQ(defaults.boolForKey(NeedToAttachProfileUserDefaults::key), true);
    defaults.setBool(NeedToAttachProfileUserDefaults::key, true);
}

TEST_F(SupportDialogTest, ThePlaceholderShowsOnlyOverAnEmptyMessage)
{
    VLSupportDialogWC dialog;
    dialog.setConfigurator(VLSupportDialogFactory::applicationConfigurator());
    SupportDialogTextView* text = dialog.messageTextView();
    ASSERT_TRUE(text->placeholderAttrString());
    EXPECT_EQ(text->placeholderAttrString()->string(), "Text");
    EXPECT_TRUE(text->isEmpty());
    text->insertPlainText(QStringLiteral("a"));
    EXPECT_FALSE(text->isEmpty());
    text->clear();
    EXPECT_TRUE(text->isEmpty());

    // What a person sees: the message field on its darker panel.
    dialog.window()->resize(dialog.window()->sizeHint());
    // The image has the window's size, so window coordinates can be used directly as pixel
    // positions below.
    QImage image(dialog.window()->size(), QImage::Format_ARGB32);
    // Black marks what was not painted. The last check would catch a panel that drew nothing.
    image.fill(Qt::black);
    dialog.window()->render(&image);
    // One point lies 20 pixels in from the panel's lower right corner, clear of the placeholder at
    // the start of the text. The other lies 6 pixels left of the panel, on the window's own
    // background.
    const QPoint inside = dialog.textViewBGView()->mapTo(dialog.window(),
        QPoint(dialog.textViewBGView()->width() - 20, dialog.textViewBGView()->height() - 20));
    const QPoint outside = dialog.textViewBGView()->mapTo(dialog.window(), QPoint(-6, 20));
    // The picture is written only when the variable names a folder, so normal runs leave no file.
    if (const QByteArray folder = qgetenv("SUPPORT_DIALOG_SNAPSHOT_DIR"); !folder.isEmpty())
        image.save(QString::fromLocal8Bit(folder) + "/support-dialog.png");
    EXPECT_NE(image.pixelColor(inside), image.pixelColor(outside)) << "the panel sets the field apart";
    EXPECT_NE(image.pixelColor(inside), QColor(Qt::black));
}

} // namespace
