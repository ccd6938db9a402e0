/*
 * Tests the custom alert window without running it modally. A test applies a look, sets the texts
 * and button titles, then presses keys or buttons and compares the responses that reach the
 * completion with the ones it expects. The window only reports answers and stays as it is, so one
 * test can collect several in a row. Layout is checked through the constraint values and the
 * resulting sizes, and looks are told apart by the names of the button images.
 */
#include "AlertTesting.h"

#include "VLCocoaPackage/CompoundCustomButtonStyleModifier.h"
#include "VLCommonCocoaControls/ApplicationIconImage.h"
#include "VLCommonCocoaControls/VLCustomAlertWindowImpl.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using Response = VLAlertButtonType::Response;

// Gives a one-colour image the standard button size, 112 by 28. The name is what the tests
// compare, while the colour serves the checks on drawn pixels.
ImagePtr solidImage(const QColor& color, const QString& name)
{
    QImage pixels(QSize(112, 28), QImage::Format_ARGB32_Premultiplied);
    pixels.fill(color);
    return std::make_shared<Image>(QSizeF(112, 28), QList<QImage> { pixels }, false, name);
}

// A look whose buttons carry named images, so each button's look can be told apart.
VLCustomAlertWindowConfig lookWithButtonImages()
{
    // Only the text styles come from the default look. The icon, background, window preparation,
    // checkbox and link settings are left empty, so the button styles are all that this look
    // changes on purpose.
    const auto base = VLCustomAlertWindowConfig::defaultConfig();
    const auto set = [](const QString& prefix, const QColor& color) {
        return HoverCustomButton::ImagesSet::initWithImages(solidImage(color, prefix + "_active"),
            solidImage(color.lighter(), prefix + "_hover"), solidImage(color.darker(), prefix + "_pressed"));
    };
    // Both button kinds share these margins of 25, which the tests read back as a head indent of
    // 25 on a button in use.
    const auto text = CompoundCustomButtonStyleModifier::fromDefaultModifiers(
        { CustomButtonStyleDefaultModifier::textMargin(25.0, 25.0) });
    return VLCustomAlertWindowConfig(nullptr, base.messageTextStyle(), base.informativeTextStyle(),
        { text, set("main", Qt::blue) }, { text, set("standard", Qt::gray) }, {}, {}, std::nullopt,
        std::nullopt);
}

class CustomAlertWindowTest : public ::testing::Test {
protected:
    // Lets pending events and deferred deletions run while the window member still exists, so
    // nothing spills over into the next test.
    void TearDown() override { alerttest::settle(); }

    VLCustomAlertWindowImpl window;
    QList<Response> answers;

    // Starts collecting answers from this call on. Tests that check silence call it too, since an
    // empty list proves nothing unless a completion is set.
    void record()
    {
        window.setCompletion([this](Response response) { answers << response; });
    }
};

TEST_F(CustomAlertWindowTest, TheCheckboxDecidesTheFixedHeight)
{
    QDialog* dialog = window.window();
    ASSERT_NE(dialog, nullptr);
    window.setShowsSuppressionButton(true);
    EXPECT_FALSE(window.suppressionButton()->isHidden());
    // The checkbox moves its bottom constraint from 15 to 19, and the dialog grows by the same 4,
    // from 172 to 176.
    EXPECT_EQ(window.layout().checkboxBottomConstraint(), 19);
    EXPECT_EQ(dialog->size(), QSize(642, 176));
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize()) << "the user cannot resize it";

    window.setShowsSuppressionButton(false);
    EXPECT_TRUE(window.suppressionButton()->isHidden());
    EXPECT_EQ(window.layout().checkboxBottomConstraint(), 15);
    EXPECT_EQ(dialog->size(), QSize(642, 172));
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());

    // Width and height are independent: a new width keeps the height of 172, and showing the
    // checkbox again changes only the height.
    window.setWidth(500);
    EXPECT_EQ(dialog->size(), QSize(500, 172));
    window.setShowsSuppressionButton(true);
    EXPECT_EQ(dialog->size(), QSize(500, 176));

    EXPECT_EQ(window.layout().iconLeftConstraint(), 24);
    EXPECT_EQ(window.layout().iconWidthConstraint(), 76);
    EXPECT_EQ(window.layout().textTopConstraint(), 11);
    EXPECT_EQ(window.iconImageView()->geometry(), QRect(24, 24, 76, 76));
}

TEST_F(CustomAlertWindowTest, TwoTitlesGetTheMainAndTheStandardLook)
{
    window.applyConfig(lookWithButtonImages());
    // The last argument names the main button. Titles are handed out in order, so the third
    // response gets none and its button is hidden.
    window.setTexts("Remove?", "Details", { "Remove", "Cancel" }, Response::first);

    EXPECT_EQ(window.responseButton(Response::first)->title(), "Remove");
    EXPECT_FALSE(window.responseButton(Response::first)->isHidden());
    EXPECT_EQ(window.responseButton(Response::first)->image()->name(), "main_active");
    EXPECT_EQ(window.buttonRow().widthConstraint(Response::first), 112);
    EXPECT_EQ(window.responseButton(Response::second)->title(), "Cancel");
    EXPECT_EQ(window.responseButton(Response::second)->image()->name(), "standard_active");
    EXPECT_EQ(window.buttonRow().widthConstraint(Response::second), 112);
    EXPECT_TRUE(window.responseButton(Response::third)->isHidden());
    EXPECT_EQ(window.responseButton(Response::third)->title(), "");
    // The hidden button still has a width constraint, but a tiny one: 2 instead of 112.
    EXPECT_EQ(window.buttonRow().widthConstraint(Response::third), 2);
    EXPECT_EQ(window.responseButton(Response::third)->buttonStyle().text().headIndent(), 1.0)
        << "an unused button shrinks its margins";
    EXPECT_EQ(window.responseButton(Response::first)->buttonStyle().text().headIndent(), 25.0);

    record();
    // Return gives the main response and Escape the second one. Both arrive, in that order,
    // because the first answer does not end anything.
    alerttest::press(window.window(), Qt::Key_Return);
    alerttest::press(window.window(), Qt::Key_Escape);
    EXPECT_EQ(answers, (QList<Response> { Response::first, Response::second }));
    EXPECT_FALSE(window.window()->isVisible()) << "the window never closes itself";
}

TEST_F(CustomAlertWindowTest, ALongTitleWidensItsButtonInsteadOfBeingCut)
{
    window.applyConfig(lookWithButtonImages());
    window.setTexts("Cannot move", "Details", { "Choose another folder", "Cancel" }, Response::first);
    HoverCustomButton* choose = window.responseButton(Response::first);
    // Only the lower bound is fixed, since the real width depends on the font; the next line makes
    // sure the title fits.
    EXPECT_GT(window.buttonRow().widthConstraint(Response::first), 112);
    EXPECT_GE(choose->width(), choose->sizeHint().width());
    // Its picture is as wide as the button: the main look's blue reaches both ends.
    EXPECT_EQ(choose->image()->size().width(), window.buttonRow().widthConstraint(Response::first));
    window.window()->show();
    // Samples near the left end, the middle and near the right end, on a row close to the top edge
    // and away from the title. An image left at 112 would not reach both ends.
    const QImage drawn = choose->grab().toImage();
    for (const int x : { 3, drawn.width() / 2, drawn.width() - 4 })
        EXPECT_EQ(QColor(drawn.pixel(x, 3)), QColor(Qt::blue)) << x;
    window.window()->hide();
    EXPECT_EQ(window.buttonRow().widthConstraint(Response::second), 112);
    // Side by side inside the window, without overlapping.
    EXPECT_LT(window.responseButton(Response::second)->geometry().right(), choose->geometry().left());
    EXPECT_GE(window.responseButton(Response::second)->geometry().left(), 0);
    // A later alert with short titles gets the standard width again.
    window.setTexts("Remove?", "Details", { "Remove", "Cancel" }, Response::first);
    EXPECT_EQ(window.buttonRow().widthConstraint(Response::first), 112);
    EXPECT_EQ(window.responseButton(Response::first)->image()->name(), "main_active");
    EXPECT_EQ(window.responseButton(Response::first)->image()->size().width(), 112);
}

TEST_F(CustomAlertWindowTest, AnotherMainButtonTakesTheMainLookAndReturn)
{
    window.applyConfig(lookWithButtonImages());
    // Here the main response is the second one, so look and Return key must follow that argument
    // and not the position of the title.
    window.setTexts("", "", { "Keep", "Replace" }, Response::second);
    EXPECT_EQ(window.responseButton(Response::first)->image()->name(), "standard_active");
    EXPECT_EQ(window.responseButton(Response::second)->image()->name(), "main_active");
    record();
    alerttest::press(window.window(), Qt::Key_Return);
    EXPECT_EQ(answers, QList<Response> { Response::second });
}

TEST_F(CustomAlertWindowTest, WithoutTitlesReturnStillAnswersAndEscapeDoesNothing)
{
    // With an empty title list the main response still stands, which is why Return can answer
    // although no button is visible. Escape has no second title to answer for.
    window.setTexts("Message", "Text", {}, Response::first);
    for (Response response : { Response::first, Response::second, Response::third })
        EXPECT_TRUE(window.responseButton(response)->isHidden());
    record();
    alerttest::press(window.window(), Qt::Key_Escape);
    EXPECT_TRUE(answers.isEmpty());
    alerttest::press(window.window(), Qt::Key_Return);
    EXPECT_EQ(answers, QList<Response> { Response::first });
}

TEST_F(CustomAlertWindowTest, WithoutCompletionAnAnswerDoesNothing)
{
    window.setTexts("Message", "Text", { "OK" }, Response::first);
    QDialog* dialog = window.window();
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    // Answers twice, by key and by click, with no completion set. settle() then runs whatever was
    // queued, so a late close would show up in the check below.
    alerttest::press(dialog, Qt::Key_Return);
    QTest::mouseClick(window.responseButton(Response::first), Qt::LeftButton);
    alerttest::settle();
    EXPECT_TRUE(dialog->isVisible()) << "the window never closes itself";
    EXPECT_FALSE(window.completion());

    // Nothing was held back for a completion set later: it hears only what follows it.
    record();
    // Exactly one entry is expected: the key press and the click made earlier must not be
    // replayed.
    QTest::mouseClick(window.responseButton(Response::first), Qt::LeftButton);
    EXPECT_EQ(answers, QList<Response> { Response::first });
}

TEST_F(CustomAlertWindowTest, TheReadMoreLinkRunsItsActionOnly)
{
    int clicks = 0;
    // The link has its own callback, apart from the completion. Setting it does not show the link;
    // giving the link a title does.
    window.setLinkButtonAction([&] { ++clicks; });
    window.setLinkButtonTitle(QStringLiteral("Read more"));
    EXPECT_FALSE(window.readMoreButton()->isHidden());
    EXPECT_EQ(window.readMoreButton()->title(), "Read more");
    record();
    // Passes the button straight to the handler, which has to tell by the button it is given
    // whether to run the link's action or report a response.
    window.handleButton(window.readMoreButton());
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(answers.isEmpty());
    // No title both hides the link and empties its text, so an old title cannot reappear with the
    // next alert.
    window.setLinkButtonTitle(std::nullopt);
    EXPECT_TRUE(window.readMoreButton()->isHidden());
    EXPECT_EQ(window.readMoreButton()->title(), "");
}

TEST_F(CustomAlertWindowTest, TheCheckboxTogglesAndReportsNothing)
{
    window.setShowsSuppressionButton(true);
    record();
    window.window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.window()));
    // A real click is needed here, as it is the click that toggles the box. The direct
    // handleButton call further down checks that the handler reports no response for it.
    QTest::mouseClick(window.suppressionButton(), Qt::LeftButton);
    EXPECT_TRUE(window.suppressionButton()->isChecked());
    EXPECT_EQ(window.suppressionButton()->state(), 1);
    window.handleButton(window.suppressionButton());
    EXPECT_TRUE(answers.isEmpty());
}

TEST_F(CustomAlertWindowTest, ALookWithoutIconShowsTheApplicationIcon)
{
    window.applyConfig(VLCustomAlertWindowConfig::defaultConfig());
    // icon() gives the icon that was set, which is none here, while the image view shows the
    // fallback. A caller that needs the visible picture has to ask the view.
    EXPECT_EQ(window.icon(), nullptr);
    const ImagePtr shown = window.iconImageView()->image();
    ASSERT_NE(shown, nullptr) << "the application has an icon";
    EXPECT_EQ(shown->name(), ApplicationIconImage::image()->name());

    const ImagePtr own = solidImage(Qt::red, "own");
    // An icon set explicitly replaces the fallback, and the very same image object reaches the
    // view.
    window.setIcon(own);
    EXPECT_EQ(window.iconImageView()->image(), own);
}

TEST_F(CustomAlertWindowTest, ApplyingALookHidesTheSupportButtonsAndStylesThem)
{
    // Both buttons are shown first, since otherwise their being hidden after applyConfig would
    // prove nothing.
    window.setShowsSuppressionButton(true);
    window.setLinkButtonTitle(QStringLiteral("Read more"));
    const auto base = VLCustomAlertWindowConfig::defaultConfig();
    const ImagePtr box = solidImage(Qt::white, "box");
    const ImagePtr check = solidImage(Qt::blue, "check");
    // Sets a text colour and nothing else, so the pointing-hand cursor expected below is not
    // something this look asks for.
    const auto linkStyle = CompoundCustomButtonStyleModifier::fromDefaultModifiers(
        { CustomButtonStyleDefaultModifier::textColor(Qt::cyan) });
    // Counts the calls to the background factory, which returns a widget without a parent; the
    // window has to adopt it.
    int backgroundsMade = 0;
    VLCustomAlertWindowConfig look(
        nullptr, base.messageTextStyle(), base.informativeTextStyle(), base.mainButtonStyle(),
        base.standardButtonStyle(),
        [&] {
            ++backgroundsMade;
            return new QWidget;
        },
        [](QWidget* dialog) { dialog->setWindowTitle("prepared"); },
        AlertWindowSuppressionButtonConfig { AttributedString(" Do not show"), box, check },
        AlertWindowLinkButtonConfig { linkStyle });
    // Applying the look also runs the preparation callback on the dialog, which the window title
    // makes visible. Anyone showing the checkbox or link must do so after this call.
    window.applyConfig(look);

    EXPECT_TRUE(window.suppressionButton()->isHidden());
    EXPECT_TRUE(window.readMoreButton()->isHidden());
    EXPECT_EQ(window.suppressionButton()->attributedTitle().string(), " Do not show");
    EXPECT_EQ(window.suppressionButton()->image(), box);
    EXPECT_EQ(window.suppressionButton()->alternateImage(), check);
    EXPECT_EQ(window.readMoreButton()->buttonStyle().text().textColor(), QColor(Qt::cyan));
    ASSERT_TRUE(window.readMoreButton()->useCursor().has_value());
    EXPECT_EQ(window.readMoreButton()->useCursor()->shape(), Qt::PointingHandCursor);
    EXPECT_EQ(window.window()->windowTitle(), "prepared");

    ASSERT_NE(window.backgroundView(), nullptr);
    // The new view is placed inside the container and stretched to the dialog's size, although the
    // factory set neither.
    EXPECT_EQ(window.backgroundView()->parentWidget(), window.backgroundContainerView());
    EXPECT_EQ(window.backgroundView()->size(), window.window()->size());
    // A QPointer turns null when its widget is destroyed. No events are processed between the
    // second applyConfig and the check, so the old view must be gone by the time that call
    // returns.
    const QPointer<QWidget> first = window.backgroundView();
    window.applyConfig(look);
    EXPECT_EQ(backgroundsMade, 2);
    EXPECT_TRUE(first.isNull()) << "a replaced background view goes";
}

TEST_F(CustomAlertWindowTest, AttributedInformativeTextIsShownUnchanged)
{
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    const AttributedString text("Ready made", bold);
    // The text carries a bold format, and comparing attributed strings covers it: restyling the
    // text like a plain one would fail the test.
    window.setTextsWithAttributedInformativeText("Message", text, { "OK" }, Response::first);
    EXPECT_EQ(window.informativeTextLabel()->attributedStringValue(), text);
    EXPECT_EQ(window.messageTextLabel()->stringValue(), "Message");
}

} // namespace
