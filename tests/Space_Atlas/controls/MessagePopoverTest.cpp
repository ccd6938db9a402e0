/*
 * Exercises the message popover from the info that describes it to what a person can click, press
 * and see. An info object, or a bare message, goes to the controller's factory methods, which
 * build a popover with a message field and an action button, a link button or neither. Clicks and
 * keys are sent to the real widgets, and the addresses they open are caught by a URL handler
 * instead of reaching a browser. The last tests look at the text styling and at the background
 * that sits behind the content.
 */
#include "Space_Atlas/controls/LinkButton.h"
#include "Space_Atlas/controls/MessagePopoverActionButton.h"
#include "Space_Atlas/controls/MessagePopoverController.h"
#include "Space_Atlas/controls/MessagePopoverInfoImpl.h"
#include "Space_Atlas/controls/Popover.h"
#include "Space_Atlas/controls/VCGPopoverContentViewWithColoredBackground.h"
#include "Space_Atlas/textkit/FigmaColor.h"
#include "VLCommonCocoaControls/AttributedTextLabel.h"
#include "VLCommonCocoaControls/PopupWindowMainView.h"

#include <QDesktopServices>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Receives the addresses the desktop is asked to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // QDesktopServices calls the slot by its name for these two schemes, so open must remain an
    // invokable slot with a QUrl parameter. With file handled too, an address that was turned into
    // a local path would also be recorded.
    UrlRecorder()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open");
    }
    // Handlers are set for the whole process, so they are removed here to give later tests the
    // default behaviour back.
    ~UrlRecorder() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    }
    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl& url) { opened.append(url); }
};

TEST(MessagePopover, TheInfoChoosesTheLayout)
{
    // The block captures this counter by reference, so it shows how often the button ran it.
    int runs = 0;
    // An action title wins over a link: no link button, no stored address.
    auto both = MessagePopoverInfoImpl::newWithMessage(QStringLiteral("Locked"), QStringLiteral("Read"),
        QStringLiteral("https://example.org/a"), QStringLiteral("Open Settings"), [&] { ++runs; });
    auto action = MessagePopoverController::createPopoverWithInfo(both.get());
    ASSERT_TRUE(action);
    // The button that was not chosen is absent, not merely hidden, so callers must check for null.
    EXPECT_EQ(action->urlButton(), nullptr);
    EXPECT_FALSE(action->urlString());
    ASSERT_NE(action->actionButton(), nullptr);
    EXPECT_EQ(action->actionButton()->title(), "Open Settings");
    EXPECT_FALSE(action->actionButton()->isHidden());
    EXPECT_TRUE(action->actionButton()->isEnabled());
    // QTest delivers the click before it returns, so the counter can be read on the next line.
    QTest::mouseClick(action->actionButton(), Qt::LeftButton);
    EXPECT_EQ(runs, 1);

    // A link without a title: a link button with an empty title.
    auto linkInfo = MessagePopoverInfoImpl::newWithMessage(
        QStringLiteral("Why"), std::nullopt, QStringLiteral("https://example.org/why"));
    auto link = MessagePopoverController::createPopoverWithInfo(linkInfo.get());
    ASSERT_TRUE(link);
    // The address alone is enough to get a link button; the missing title does not suppress it.
    ASSERT_NE(link->urlButton(), nullptr);
    EXPECT_EQ(link->urlButton()->attributedTitle().string(), "");
    EXPECT_EQ(link->actionButton(), nullptr);
    EXPECT_EQ(link->urlString(), "https://example.org/why");

    auto plain = MessagePopoverController::createPopoverWithMessage(QStringLiteral("Just this"));
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->urlButton(), nullptr);
    EXPECT_EQ(plain->actionButton(), nullptr);
    EXPECT_EQ(plain->messageField()->stringValue(), "Just this");

    // No info gives no controller, so a caller has to test the result before using it.
    EXPECT_FALSE(MessagePopoverController::createPopoverWithInfo(nullptr));
}

TEST(MessagePopover, AnActionWithoutABlockIsShownDisabledAndDoesNothing)
{
    auto info = MessagePopoverInfoImpl::newWithMessage(
        QStringLiteral("Hidden"), std::nullopt, std::nullopt, QStringLiteral("Preferences"));
    auto controller = MessagePopoverController::createPopoverWithInfo(info.get());
    ASSERT_TRUE(controller && controller->actionButton());
    EXPECT_EQ(controller->actionButton()->title(), "Preferences");
    EXPECT_FALSE(controller->actionButton()->isHidden());
    EXPECT_FALSE(controller->actionButton()->isEnabled());
    controller->performAction(); // no block: nothing to run, nothing to fail

    // Reconfiguring without a title hides the button and drops the earlier block.
    int runs = 0;
    // This block is set and enables the button, but it is replaced before performAction() runs
    // again, so runs has to end at 0.
    info->setActionButtonBlock([&] { ++runs; });
    // configureWithInfo() updates the button that already exists: a block enables it here, and
    // further down the missing title hides it.
    controller->configureWithInfo(*info);
    EXPECT_TRUE(controller->actionButton()->isEnabled());
    info->setActionButtonTitle(std::nullopt);
    info->setActionButtonBlock({});
    controller->configureWithInfo(*info);
    // The button made earlier is kept and hidden, so actionButton() is still not null. A popover
    // created without an action title has no such button at all.
    EXPECT_TRUE(controller->actionButton()->isHidden());
    // Called directly because a hidden button cannot be clicked by a person; a block left over
    // from the earlier setup would raise the counter.
    controller->performAction();
    EXPECT_EQ(runs, 0);
}

TEST(MessagePopover, TheLinkOpensOnlyAnAddressThatFormsAUrl)
{
    // The recorder has to exist before a link is followed, or the request would go to the desktop.
    UrlRecorder recorder;
    auto good = MessagePopoverController::popoverWithMessageAndUrl(
        QStringLiteral("m"), QStringLiteral("https://example.org/help"), QStringLiteral("Help"));
    ASSERT_TRUE(good && good->urlButton());
    EXPECT_EQ(good->urlButton()->attributedTitle().string(), "Help");
    good->popover()->showRelativeToRect(QRect(0, 0, 10, 10), nullptr);
    QTest::mouseClick(good->urlButton(), Qt::LeftButton);
    ASSERT_EQ(recorder.opened.size(), 1);
    EXPECT_EQ(recorder.opened.front(), QUrl(QStringLiteral("https://example.org/help")));
    // Following the link leaves the popover open.
    EXPECT_TRUE(good->popover()->isShown());

    auto bad = MessagePopoverController::popoverWithMessageAndUrl(
        QStringLiteral("m"), QStringLiteral("not a url %%"), QStringLiteral("Help"));
    // The text is not a valid URL, so nothing may be asked of the desktop and the count stays at
    // the 1 from the good link.
    bad->openUrl();
    EXPECT_EQ(recorder.opened.size(), 1);
}

TEST(MessagePopover, EscapeClosesAndOtherKeysAreSwallowed)
{
    auto controller = MessagePopoverController::createPopoverWithMessage(QStringLiteral("Press a key"));
    Popover* popover = controller->popover();
    popover->showRelativeToRect(QRect(100, 100, 20, 20), nullptr);
    ASSERT_TRUE(popover->isShown());
    // Counts the didClose signals: ordinary keys leave it at 0, and Escape must raise it to
    // exactly 1, so a signal sent twice would fail.
    int closes = 0;
    QObject::connect(popover, &Popover::didClose, [&] { ++closes; });

    // The keys go to the content view, which is where the popover has to deal with them.
    QTest::keyClick(popover->contentView(), Qt::Key_A);
    QTest::keyClick(popover->contentView(), Qt::Key_Return);
    EXPECT_TRUE(popover->isShown());
    EXPECT_EQ(closes, 0);
    QTest::keyClick(popover->contentView(), Qt::Key_Escape);
    EXPECT_FALSE(popover->isShown());
    EXPECT_EQ(closes, 1);
}

TEST(MessagePopover, TheMessageIsStyledAndTheHighlightIsBright)
{
    const AttributedString message
        = MessagePopoverController::styledMessage(QStringLiteral("Run <w>Scan</w> now"));
    // The w tags mark the highlight and are taken out of the text, so the positions used below
    // count the visible characters alone.
    EXPECT_EQ(message.string(), "Run Scan now");
    EXPECT_EQ(
        message.formatAt(0).foreground().color(), FigmaColor(FigmaColor::text_caption2__78percents_).color());
    // Position 5 is the "c" of "Scan": "Run " fills 0 to 3 and the highlighted word 4 to 7.
    EXPECT_EQ(
        message.formatAt(5).foreground().color(), FigmaColor(FigmaColor::text_main__100percents_).color());
    EXPECT_EQ(message.paragraphFormat().lineHeight(), 1.0);
}

TEST(MessagePopover, TheBackgroundIsInstalledOnceAndTheMessageIsVisible)
{
    // The highlighted word comes first so that its bright pixels lie at the left edge of the
    // message field, where they are counted below.
    auto controller = MessagePopoverController::createPopoverWithMessage(QStringLiteral("<w>Seen</w> here"));
    Popover* popover = controller->popover();
    popover->showRelativeToRect(QRect(0, 0, 10, 10), nullptr);
    auto* content = qobject_cast<VCGPopoverContentViewWithColoredBackground*>(popover->contentView());
    ASSERT_NE(content, nullptr);
    PopupWindowMainView* background = content->backgroundView();
    ASSERT_NE(background, nullptr);
    // The background is a child of the popover and not of the content, which lets it cover the
    // popover's whole area.
    EXPECT_EQ(background->parentWidget(), popover);
    EXPECT_EQ(background->geometry(), popover->rect());
    EXPECT_EQ(background->cornerRadius(), 32.0);

    // What a person sees: the highlighted word's bright pixels inside the message field.
    const QImage image = popover->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // The field's geometry is relative to the content view, so the content's position is added to
    // find the field in the image of the popover.
    const QRect field = controller->messageField()->geometry().translated(content->pos());
    int bright = 0;
    // Scans the full height of the field but just its first 40 columns, where the highlighted word
    // starts.
    for (int y = field.top(); y <= field.bottom(); ++y)
        for (int x = field.left(); x < field.left() + 40; ++x)
            bright += image.pixelColor(x, y).lightness() > 200 ? 1 : 0;
    EXPECT_GT(bright, 10);
    // The popup background fills the middle under the text.
    EXPECT_EQ(image.pixelColor(popover->width() / 2, popover->height() - 8).alpha(), 255);

    // Moving the content to another window adds no second background.
    Popover other;
    // The content now belongs to the second popover, but its background stays with the first. A
    // second one made on the move would be found by the recursive child search below.
    other.setContentView(content);
    other.show();
    EXPECT_EQ(content->backgroundView(), background);
    EXPECT_TRUE(other.findChildren<PopupWindowMainView*>().isEmpty());
}

} // namespace

#include "MessagePopoverTest.moc"
