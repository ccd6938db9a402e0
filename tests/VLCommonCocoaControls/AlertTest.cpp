/*
 * Runs alerts as modal dialogs and as sheets, and checks which result code each way of ending them
 * gives. An alert is registered with the shared manager when it is created and leaves the registry
 * when it ends, so many tests check both the result and the registration. Sheets begun on one
 * window wait in a queue, and ending the shown one brings up the next. Codes 1000, 1001 and 1002
 * stand for the first, second and third button, and 0 means that no button answered. The manager
 * and its styles are shared by the whole process, so the fixture resets the styles around each
 * test.
 */
#include "AlertTesting.h"

#include "VLCocoaPackage/CompoundCustomButtonStyleModifier.h"
#include "VLCommonCocoaControls/AttributedTextLabel.h"
#include "VLCommonCocoaControls/VLAlert.h"
#include "VLCommonCocoaControls/VLAlertsManager.h"
#include "VLCommonCocoaControls/VLCustomAlertWindowImpl.h"
#include "VLCommonCocoaControls/VLCustomAlertWindowLocalizable.h"

#include <gtest/gtest.h>

#include <QScreen>

#include <algorithm>
#include <cstdlib>

namespace {

using alerttest::ParentWindow;
using alerttest::press;

class AlertTest : public ::testing::Test {
protected:
    // Alerts copy the shared look when they are made, so a style left in place by one test would
    // change the texts of the next.
    void SetUp() override { VLAlertsManager::shared().setStyles(std::nullopt); }
    void TearDown() override
    {
        VLAlertsManager::shared().setStyles(std::nullopt);
        alerttest::settle();
    }

    // Compares pointers, so it finds this very alert and not one with equal texts. Being listed
    // also means that the manager holds a reference which keeps the alert alive.
    static bool isRegistered(const std::shared_ptr<VLAlert>& alert)
    {
        const auto& alerts = VLAlertsManager::shared().alerts();
        return std::find(alerts.begin(), alerts.end(), alert) != alerts.end();
    }

    // The reference form of dynamic_cast throws when the type does not match, so this works for
    // alerts with the standard window and not for those built on NoWindow.
    static VLCustomAlertWindowImpl& windowOf(const std::shared_ptr<VLAlert>& alert)
    {
        return dynamic_cast<VLCustomAlertWindowImpl&>(*alert->customAlertWindow());
    }

    // The alert is created but not begun. Callers choose between a modal run and a sheet.
    static std::shared_ptr<VLAlert> alertWith(const QStringList& titles)
    {
        auto alert = VLAlert::create();
        alert->setMessageText(QStringLiteral("Remove the selected items?"));
        alert->setInformativeText(QStringLiteral("They go to the Trash."));
        alert->addButtonsWithTitles(titles);
        return alert;
    }
};

// Which code each key gives for a list of titles; -1: the key changes nothing.
struct KeyCase {
    // Used as the suffix of the test name, so it has to be unique in the list and made of letters,
    // digits or underscores.
    const char* name;
    QStringList titles;
    int onEscape;
    int onReturn;
    // Differs from the titles when there are none, as a single OK is then shown, or more than
    // three, as just the first three have buttons.
    QStringList shownTitles;
};

class AlertKeyTest : public AlertTest, public ::testing::WithParamInterface<KeyCase> { };

// Each case runs two alerts. The first gets Escape, then Return if Escape did nothing; the second
// gets Return alone, so its code cannot depend on an earlier key.
TEST_P(AlertKeyTest, EscapeAndReturnFollowTheCancelRule)
{
    const KeyCase& test = GetParam();
    auto alert = alertWith(test.titles);
    QStringList shown;
    bool escapeIgnored = false;
    // The callback works on the dialog while runModal() is blocked, and the call returns the code
    // once the dialog has ended.
    const int escape = alerttest::runModal(alert, [&](QDialog* window) {
        VLCustomAlertWindowImpl& impl = windowOf(alert);
        for (auto response : { VLAlertButtonType::Response::first, VLAlertButtonType::Response::second,
                 VLAlertButtonType::Response::third }) {
            if (!impl.responseButton(response)->isHidden())
                shown << impl.responseButton(response)->title();
        }
        press(window, Qt::Key_Escape);
        // A dialog still visible after Escape has ignored it. Return must then end it, or the
        // modal run would never come back.
        if (window->isVisible()) {
            escapeIgnored = true;
            press(window, Qt::Key_Return);
        }
    });
    EXPECT_EQ(shown, test.shownTitles);
    if (test.onEscape < 0) {
        EXPECT_TRUE(escapeIgnored);
        EXPECT_EQ(escape, test.onReturn) << "Return still answers the first button";
    } else {
        EXPECT_FALSE(escapeIgnored);
        EXPECT_EQ(escape, test.onEscape);
    }
    EXPECT_EQ(alert->buttons(), test.titles) << "the alert's own titles stay as added";
    EXPECT_FALSE(isRegistered(alert));

    // An alert that has ended is not run again, so the second half makes a new one with the same
    // titles.
    auto again = alertWith(test.titles);
    EXPECT_EQ(
        alerttest::runModal(again, [](QDialog* window) { press(window, Qt::Key_Return); }), test.onReturn);
}

// Escape answers a shown "Cancel" wherever it stands: second gives 1001, first gives 1000. With no
// cancel among up to three titles it answers the last button, so "Continue", "Skip", "Stop" gives
// 1002. With four titles it does nothing unless "Cancel" is one of the three shown, so a cancel in
// fourth place gives -1. Return always gives 1000, even when the first button is "Cancel".
INSTANTIATE_TEST_SUITE_P(Titles, AlertKeyTest,
    ::testing::Values(KeyCase { "none", {}, 1000, 1000, { "OK" } },
        KeyCase { "removeCancel", { "Remove", "Cancel" }, 1001, 1000, { "Remove", "Cancel" } },
        KeyCase { "cancelFirst", { "Cancel", "Remove" }, 1000, 1000, { "Cancel", "Remove" } },
        KeyCase { "noCancel", { "Continue", "Skip", "Stop" }, 1002, 1000, { "Continue", "Skip", "Stop" } },
        KeyCase { "single", { "Close" }, 1000, 1000, { "Close" } },
        KeyCase { "fourTitles", { "A", "B", "C", "D" }, -1, 1000, { "A", "B", "C" } },
        KeyCase { "cancelFourth", { "A", "B", "C", "Cancel" }, -1, 1000, { "A", "B", "C" } },
        KeyCase { "fourWithCancel", { "A", "Cancel", "C", "D" }, 1001, 1000, { "A", "Cancel", "C" } }),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

// The code follows the position of the button and not its title: the third button gives 1002
// although "Cancel" stands before it.
TEST_F(AlertTest, AClickOnAButtonGivesItsCode)
{
    auto alert = alertWith({ "Remove", "Cancel", "Later" });
    EXPECT_EQ(alerttest::runModal(alert,
                  [&](QDialog*) {
                      QTest::mouseClick(
                          windowOf(alert).responseButton(VLAlertButtonType::Response::third), Qt::LeftButton);
                  }),
        1002);
    auto other = alertWith({ "Remove", "Cancel" });
    EXPECT_EQ(alerttest::runModal(other,
                  [&](QDialog*) {
                      QTest::mouseClick(
                          windowOf(other).responseButton(VLAlertButtonType::Response::first), Qt::LeftButton);
                  }),
        1000);
}

TEST_F(AlertTest, TheWindowManagersCloseFollowsTheEscapeRule)
{
    auto alert = alertWith({ "Remove", "Cancel" });
    EXPECT_EQ(
        alerttest::runModal(alert, [](QDialog* window) { alerttest::closeFromWindowManager(window); }), 1001);

    // With four titles and no cancel, Escape does nothing, and so does the close button.
    auto stubborn = alertWith({ "A", "B", "C", "D" });
    // Visibility has to be noted inside the callback, as the dialog is closed by the time
    // runModal() returns.
    bool stayedOpen = false;
    EXPECT_EQ(alerttest::runModal(stubborn,
                  [&](QDialog* window) {
                      alerttest::closeFromWindowManager(window);
                      // Lets a close that was only posted take effect, so that the next line does
                      // not find the dialog open merely because the event had not arrived.
                      QCoreApplication::processEvents();
                      stayedOpen = window->isVisible();
                      press(window, Qt::Key_Return);
                  }),
        1000);
    EXPECT_TRUE(stayedOpen);
}

TEST_F(AlertTest, AModalAlertOpensCentredOnTheActiveWindowElseOnTheScreen)
{
    QRect placed;
    // The frame is read while the dialog is still up, and Return then ends the modal run.
    const auto recordPlace = [&](QDialog* window) {
        placed = window->frameGeometry();
        press(window, Qt::Key_Return);
    };
    {
        // The block destroys this window before the second half, which needs the application to
        // have no active window.
        ParentWindow main({ 150, 120, 900, 600 });
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
        EXPECT_EQ(alerttest::runModal(alertWith({ "OK" }), recordPlace), 1000);
        EXPECT_EQ(placed.size(), QSize(642, 172));
        // (150 + (900 - 642) / 2, 120 + (600 - 172) / 2)
        EXPECT_EQ(placed.topLeft(), QPoint(279, 334));
    }

    // With no active window there is nothing to centre on, so the dialog falls back to the middle
    // of the available screen area.
    QApplication::setActiveWindow(nullptr);
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    auto alert = alertWith({ "OK" });
    EXPECT_EQ(alerttest::runModal(alert, recordPlace), 1000);
    const QRect screen = alert->window()->screen()->availableGeometry();
    // Centring halves the spare space in whole pixels, so an odd remainder can shift the centre by
    // one.
    EXPECT_LE(std::abs(placed.center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(placed.center().y() - screen.center().y()), 1);
}

TEST_F(AlertTest, TheCheckboxAndTheReadMoreLinkReachTheirReaders)
{
    ParentWindow parent;
    auto alert = alertWith({ "Grant", "Cancel" });
    alert->setShowsSuppressionButton(true);
    int readMoreClicks = 0;
    alert->setLinkButtonTitle(QStringLiteral("Read more"));
    alert->setLinkButtonAction([&] { ++readMoreClicks; });
    QList<int> results;
    // A sheet does not block: the call returns at once, and the handler collects the code when the
    // user answers.
    alert->beginSheetModalForWindow(&parent, [&](int result) { results << result; });

    QDialog* window = alert->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    VLCustomAlertWindowImpl& impl = windowOf(alert);
    // The checkbox makes the window taller, 176 instead of the 172 of a plain alert.
    EXPECT_EQ(window->size(), QSize(642, 176));
    ASSERT_FALSE(impl.readMoreButton()->isHidden());
    EXPECT_EQ(impl.readMoreButton()->title(), "Read more");

    QTest::mouseClick(impl.readMoreButton(), Qt::LeftButton);
    EXPECT_EQ(readMoreClicks, 1);
    EXPECT_TRUE(results.isEmpty()) << "the link leaves the alert open";
    EXPECT_TRUE(window->isVisible());

    QTest::mouseClick(alert->suppressionButton(), Qt::LeftButton);
    EXPECT_TRUE(results.isEmpty()) << "the checkbox only toggles";
    press(window, Qt::Key_Return);
    // A list with exactly one entry shows that neither the link nor the checkbox had called the
    // handler, and that Return called it once.
    EXPECT_EQ(results, QList<int> { 1000 });
    // The checkbox can still be read after the alert has ended and left the registry, because the
    // local pointer keeps the alert alive.
    EXPECT_TRUE(alert->suppressionButton()->isChecked());
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(isRegistered(alert));
}

TEST_F(AlertTest, SheetAlertsOnOneWindowRunInSequenceEachWithItsOwnResult)
{
    ParentWindow parent;
    QStringList events;
    auto first = alertWith({ "Remove", "Cancel" });
    auto second = alertWith({ "Continue", "Stop" });
    first->beginSheetModalForWindow(
        &parent, [&](int result) { events << QStringLiteral("first %1").arg(result); });
    second->beginSheetModalForWindow(
        &parent, [&](int result) { events << QStringLiteral("second %1").arg(result); });
    // The dialogs are fetched before the local references are dropped. They stay valid while the
    // registry holds the alerts, so neither is used again after the key that ends its alert.
    QDialog* firstWindow = first->window();
    QDialog* secondWindow = second->window();
    // The caller keeps no alert: the registry does until they end.
    first.reset();
    second.reset();

    ASSERT_TRUE(QTest::qWaitForWindowExposed(firstWindow));
    EXPECT_FALSE(secondWindow->isVisible()) << "the second waits for the first";
    press(firstWindow, Qt::Key_Escape);
    // The handler runs within the key press itself, so the result is there before the second
    // dialog is awaited.
    EXPECT_EQ(events, QStringList { "first 1001" });
    ASSERT_TRUE(QTest::qWaitForWindowExposed(secondWindow));
    press(secondWindow, Qt::Key_Return);
    EXPECT_EQ(events, (QStringList { "first 1001", "second 1000" }));
}

TEST_F(AlertTest, ASheetBegunOnAViewQueuesOnItsWindow)
{
    ParentWindow parent;
    auto* view = new QWidget(&parent);
    QStringList events;
    auto onView = alertWith({ "OK" });
    auto onWindow = alertWith({ "OK" });
    // Turns follow the order of the begin calls, not of creation: the alert for the view was made
    // first, yet it waits behind this one.
    onWindow->beginSheetModalForWindow(
        &parent, [&](int result) { events << QStringLiteral("window %1").arg(result); });
    onView->beginSheetModalForWindow(
        view, [&](int result) { events << QStringLiteral("view %1").arg(result); });
    ASSERT_TRUE(QTest::qWaitForWindowExposed(onWindow->window()));
    EXPECT_FALSE(onView->window()->isVisible()) << "one queue for the window and its views";
    press(onWindow->window(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(onView->window()));
    press(onView->window(), Qt::Key_Return);
    EXPECT_EQ(events, (QStringList { "window 1000", "view 1000" }));

    // Nothing to hang on: answered at once with no button.
    auto orphan = alertWith({ "OK" });
    QList<int> results;
    // Without a parent there is no queue to join. The handler gets 0 before the call returns, and
    // the alert leaves the registry at once.
    orphan->beginSheetModalForWindow(nullptr, [&](int result) { results << result; });
    EXPECT_EQ(results, QList<int> { 0 });
    EXPECT_FALSE(isRegistered(orphan));
}

TEST_F(AlertTest, EndingASheetFromCodeSkipsItsHandlerAndLetsTheNextShow)
{
    ParentWindow parent;
    QStringList events;
    auto first = alertWith({ "OK" });
    auto second = alertWith({ "OK" });
    first->beginSheetModalForWindow(
        &parent, [&](int result) { events << QStringLiteral("first %1").arg(result); });
    second->beginSheetModalForWindow(
        &parent, [&](int result) { events << QStringLiteral("second %1").arg(result); });
    ASSERT_TRUE(QTest::qWaitForWindowExposed(first->window()));

    // Ending from code closes the dialog, unregisters the alert and moves the queue on, but
    // reports nothing, so the only event recorded is that of the second alert.
    first->endSheetModal();
    EXPECT_FALSE(first->window()->isVisible());
    EXPECT_FALSE(isRegistered(first));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(second->window()));
    press(second->window(), Qt::Key_Return);
    EXPECT_EQ(events, QStringList { "second 1000" });
}

// Counts the times a window is shown.
class ShowCounter : public QObject {
public:
    // The filter watches the window from construction on, so shows that happened earlier are not
    // counted. Qt drops the filter by itself when the counter is destroyed.
    explicit ShowCounter(QWidget* window) { window->installEventFilter(this); }
    int shows = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            ++shows;
        // Returning false passes the event on, so that counting does not stop the window from
        // being shown.
        return false;
    }
};

TEST_F(AlertTest, AnAlertEndedWhileWaitingIsNeverShownAndNeverBlocksTheQueue)
{
    ParentWindow parent;
    QStringList events;
    auto first = alertWith({ "OK" });
    auto waiting = alertWith({ "OK" });
    auto third = alertWith({ "OK" });
    for (const auto& [alert, name] :
        { std::pair(first, "first"), std::pair(waiting, "waiting"), std::pair(third, "third") }) {
        // The handler runs long after this loop step has ended, so it keeps its own copy of the
        // name. The event list is taken by reference, as it lives to the end of the test.
        alert->beginSheetModalForWindow(&parent,
            [&events, name = QString(name)](int result) { events << name + QString::number(result); });
    }
    // The counter is attached while the alert is still queued behind the first one. It catches
    // even a brief show that a later isVisible() check would miss.
    ShowCounter waitingShows(waiting->window());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(first->window()));
    waiting->endSheetModal();
    EXPECT_FALSE(isRegistered(waiting));

    press(first->window(), Qt::Key_Return);
    // Checked straight after the key press, with no event processing between, so the hand-over to
    // the third alert has to happen within the end of the first.
    EXPECT_TRUE(third->window()->isVisible()) << "next in line at once, with no turn for the ended one";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(third->window()));
    press(third->window(), Qt::Key_Return);
    // Gives late shows and handlers a chance to arrive before the final counts are compared.
    alerttest::settle();
    EXPECT_EQ(events, (QStringList { "first1000", "third1000" }));
    EXPECT_EQ(waitingShows.shows, 0) << "not even for a moment";
    EXPECT_FALSE(waiting->window()->isVisible());
}

TEST_F(AlertTest, AParentThatGoesAwayAnswersItsAlertsWithNoButton)
{
    auto parent = std::make_unique<ParentWindow>();
    QList<int> results;
    auto shown = alertWith({ "OK" });
    auto waiting = alertWith({ "OK" });
    shown->beginSheetModalForWindow(parent.get(), [&](int result) { results << result; });
    waiting->beginSheetModalForWindow(parent.get(), [&](int result) { results << result; });
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shown->window()));

    // Destroying the parent answers both the shown and the waiting sheet with 0 before reset()
    // returns. The dialog is still queried below, so it must not be deleted along with the parent.
    parent.reset();
    EXPECT_EQ(results, (QList<int> { 0, 0 }));
    EXPECT_FALSE(isRegistered(shown));
    EXPECT_FALSE(isRegistered(waiting));
    EXPECT_FALSE(shown->window()->isVisible());
}

// A window class standing in for one that could not be made.
class NoWindow : public VLCustomAlertWindow {
public:
    // The null dialog is what the alert has to cope with. The remaining overrides do nothing or
    // return empty values, just to make the class complete.
    QDialog* window() const override { return nullptr; }
    QAbstractButton* suppressionButton() const override { return nullptr; }
    bool showsSuppressionButton() const override { return false; }
    void setShowsSuppressionButton(bool) override { }
    std::optional<QString> linkButtonTitle() const override { return std::nullopt; }
    void setLinkButtonTitle(std::optional<QString>) override { }
    std::function<void()> linkButtonAction() const override { return {}; }
    void setLinkButtonAction(std::function<void()>) override { }
    void applyConfig(const VLCustomAlertWindowConfig&) override { }
    void setTexts(const QString&, const QString&, const QStringList&, VLAlertButtonType::Response) override {
    }
    void setTextsWithAttributedInformativeText(
        const QString&, const AttributedString&, const QStringList&, VLAlertButtonType::Response) override
    {
    }
    Completion completion() const override { return {}; }
    void setCompletion(Completion) override { }
    void setWidth(qreal) override { }
    ImagePtr icon() const override { return nullptr; }
    void setIcon(ImagePtr) override { }
    void close() override { }
};

TEST_F(AlertTest, AnAlertWithoutWindowAnswersNoButtonAtOnce)
{
    ParentWindow parent;
    auto sheet = VLAlert::create(std::make_shared<NoWindow>());
    EXPECT_TRUE(isRegistered(sheet));
    QList<int> results;
    sheet->beginSheetModalForWindow(&parent, [&](int result) { results << result; });
    EXPECT_EQ(results, QList<int> { 0 }) << "called before the call returns";
    EXPECT_FALSE(isRegistered(sheet));

    auto modal = VLAlert::create(std::make_shared<NoWindow>());
    // With no dialog to wait for, the modal call returns 0 at once instead of blocking.
    EXPECT_EQ(modal->runModal(), 0);
    EXPECT_FALSE(isRegistered(modal));
}

// Registration happens in create(), before the alert is begun, so the manager's reference keeps it
// alive after the only local one has gone.
TEST_F(AlertTest, AnAlertMadeAndDroppedStaysRegistered)
{
    std::weak_ptr<VLAlert> dropped;
    {
        auto alert = VLAlert::create();
        dropped = alert;
    }
    ASSERT_FALSE(dropped.expired());
    EXPECT_TRUE(isRegistered(dropped.lock()));
}

TEST_F(AlertTest, TheSharedLookIsCopiedWhenAnAlertIsMade)
{
    // Before any look: the words still show, as plain text, escaped names as written.
    auto early = alertWith({ "OK" });
    // Puts the texts into the window without showing it, so the labels can be read with no modal
    // run or sheet.
    early->prepareWindow();
    EXPECT_EQ(windowOf(early).messageTextLabel()->stringValue(), "Remove the selected items?");
    EXPECT_EQ(windowOf(early).informativeTextLabel()->stringValue(), "They go to the Trash.");
    auto named = VLAlert::create();
    named->setMessageText(QStringLiteral("Cannot read <b>a&lt;b&gt; &amp; c</b>"));
    named->prepareWindow();
    // Tags go first and escaped characters are decoded afterwards: the outer pair is dropped, then
    // the rest becomes "a<b> & c". Decoding first would turn the <b> inside the name into a tag
    // and lose it.
    EXPECT_EQ(windowOf(named).messageTextLabel()->stringValue(), "Cannot read a<b> & c");
    // With no look installed, the bold tag leaves no formatting behind, just the words.
    EXPECT_TRUE(
        windowOf(named).messageTextLabel()->attributedStringValue().formatAt(0).properties().isEmpty());

    // A look that upper-cases its texts, installed afterwards.
    class Shouting : public AttributedStringGenerator {
    public:
        AttributedString attributedString(const QString& text) const override
        {
            return AttributedString(text.toUpper());
        }
        QString escapedText(const QString& text) const override { return text; }
    };
    // The default look supplies the two button styles, so the custom configuration replaces just
    // the text generators.
    auto look = VLCustomAlertWindowConfig::defaultConfig();
    VLAlertsManager::shared().setStyles(
        VLCustomAlertWindowConfig(nullptr, std::make_shared<Shouting>(), std::make_shared<Shouting>(),
            look.mainButtonStyle(), look.standardButtonStyle(), {}, {}, std::nullopt, std::nullopt));
    auto late = alertWith({ "OK" });
    late->prepareWindow();
    // Prepared a second time after the new look was installed, which shows that the look is fixed
    // at creation and not read again on each preparation.
    early->prepareWindow();
    EXPECT_EQ(windowOf(late).messageTextLabel()->stringValue(), "REMOVE THE SELECTED ITEMS?");
    EXPECT_EQ(windowOf(early).messageTextLabel()->stringValue(), "Remove the selected items?")
        << "an existing alert keeps its look";
}

// Each setter reaches the window with no prepareWindow() call, so both the flag and the window
// size have changed by the next line.
TEST_F(AlertTest, PropertiesPassOnToTheWindowAtOnce)
{
    auto alert = VLAlert::create();
    VLCustomAlertWindowImpl& impl = windowOf(alert);
    EXPECT_EQ(impl.window()->size(), QSize(642, 172));
    alert->setShowsSuppressionButton(true);
    EXPECT_TRUE(impl.showsSuppressionButton());
    EXPECT_EQ(impl.window()->size(), QSize(642, 176));
    alert->setLinkButtonTitle(QStringLiteral("Read more"));
    EXPECT_EQ(impl.linkButtonTitle(), "Read more");
    // An empty optional means no link at all, so the button is hidden and does not stay behind
    // with a blank title.
    alert->setLinkButtonTitle(std::nullopt);
    EXPECT_TRUE(impl.readMoreButton()->isHidden());
    EXPECT_EQ(alert->icon(), nullptr);
    EXPECT_EQ(alert->suppressionButton(), impl.suppressionButton());
    EXPECT_EQ(alert->window(), impl.window());
}

} // namespace
