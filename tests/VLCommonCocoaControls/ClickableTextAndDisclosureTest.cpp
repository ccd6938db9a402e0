/*
 * Tests two clickable controls: a text field that restyles and shifts while hovered, and a
 * disclosure button that turns its image on a click. The field tests call the hover handlers
 * directly and send clicks through QTest, then read back the colour, the position and a count of
 * actions. The disclosure tests run on a time value the fixture owns: a test moves it on and lets
 * the button's layer advance, so a turn ends without any waiting.
 */
#include "DiskUsageTesting.h"

#include "VLCocoaPackage/KitWindowTesting.h"
#include "VLCommonCocoaControls/ClickableHoverableTextfield.h"
#include "VLCommonCocoaControls/VLCustomDisclosureButton.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// Takes the format at character 0 as the colour of the whole text, so the field passed in needs
// some text.
QColor colourOf(const ClickableHoverableTextfield& field)
{
    return field.attributedStringValue().formatAt(0).foreground().color();
}

class ClickableTextfieldTest : public testing::Test {
protected:
    ClickableTextfieldTest()
    {
        // The window is the field's parent and deletes it, so the raw pointer kept by the fixture
        // must not be deleted.
        field = new ClickableHoverableTextfield(&window);
        field->setGeometry(20, 10, 120, 20);
        field->setAttributedStringValue(AttributedString(QStringLiteral("Show details")));
        field->setMainStyle(std::make_shared<DiskUsageTesting::ColoredTextStyle>(Qt::black));
        field->setHoveredStyle(std::make_shared<DiskUsageTesting::ColoredTextStyle>(Qt::blue));
        // Equals the y given to setGeometry, so hovering shows as 10 to 9 and leaving as 9 to 10.
        field->setOriginYNumber(10);
        QObject::connect(field, &ClickableHoverableTextfield::action, [this] { ++actions; });
        kittest::pointAway();
        EXPECT_TRUE(kittest::showActive(window));
        field->awakeFromNib();
    }
    ~ClickableTextfieldTest() override { kittest::pointAway(); }

    QWidget window;
    ClickableHoverableTextfield* field;
    int actions = 0;
};

TEST_F(ClickableTextfieldTest, HoverRestylesAndRaisesThenLeavingPutsItBack)
{
    kittest::pointAt(field, QPoint(10, 10));
    field->mouseEntered();
    EXPECT_TRUE(field->hovered());
    EXPECT_EQ(colourOf(*field), QColor(Qt::blue));
    EXPECT_EQ(field->y(), 9);
    field->mouseExited();
    EXPECT_EQ(colourOf(*field), QColor(Qt::black));
    EXPECT_EQ(field->y(), 10);

    // Hiding a hovered field drops the hover and leaves it where it was.
    kittest::pointAway();
    field->mouseEntered();
    field->hide();
    EXPECT_FALSE(field->hovered());
    EXPECT_EQ(colourOf(*field), QColor(Qt::black));
    EXPECT_EQ(field->y(), 9);

    // Without tracking, entering does not hover; leaving still applies the main style.
    field->show();
    field->setTrackingEnabled(false);
    field->mouseExited();
    field->mouseEntered();
    EXPECT_FALSE(field->hovered());
}

TEST_F(ClickableTextfieldTest, APressSendsTheActionUnlessDisabled)
{
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(actions, 1);
    field->setDisabled(true);
    // Taken after setDisabled, so the comparison below covers the click alone and not what
    // disabling does to the text.
    const AttributedString before = field->attributedStringValue();
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(field->attributedStringValue(), before);

    // A field without styles keeps its text on every event.
    ClickableHoverableTextfield plain;
    const AttributedString text(QStringLiteral("As is"), QTextCharFormat());
    plain.setAttributedStringValue(text);
    plain.mouseEntered();
    plain.mouseExited();
    EXPECT_EQ(plain.attributedStringValue(), text);
}

class DisclosureTest : public testing::Test {
protected:
    DisclosureTest()
    {
        button.resize(16, 16);
        // `now` is declared before `button` and so outlives it, which matters because the layer
        // reads it through this lambda.
        button.layer().setClock([this] { return now; });
        button.setImagesWithColapsed(collapsed, nullptr, expanded, nullptr);
        button.setAction([this](VLCustomDisclosureButton&) { ++actions; });
    }
    void click() { QTest::mouseClick(button.button(), Qt::LeftButton, {}, QPoint(8, 8)); }
    void finishTurn()
    {
        // Goes 0.01 past the duration so rounding cannot stop the turn just short of its end.
        // Moving the time alone is not enough: the layer must also advance.
        now += VLCustomDisclosureButton::rotationDuration + 0.01;
        button.layer().advance();
    }

    double now = 100.0;
    ImagePtr collapsed = kittest::solidImage(Qt::red, QSize(10, 10), QStringLiteral("collapsed"));
    ImagePtr expanded = kittest::solidImage(Qt::green, QSize(10, 10), QStringLiteral("expanded"));
    VLCustomDisclosureButton button;
    int actions = 0;
};

TEST_F(DisclosureTest, AClickTurnsTheImageThenShowsTheNewStateAndIgnoresClicksMeanwhile)
{
    EXPECT_EQ(button.shownImage(), collapsed);
    click();
    EXPECT_TRUE(button.isExpanded());
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(button.shownImage(), collapsed) << "the old image turns";
    now += 0.1;
    // The angle follows the clock without a call to advance(): 0.1 after the click it is already
    // pi / 4.
    EXPECT_NEAR(button.rotation(), std::numbers::pi / 4, 1e-6);
    click();
    EXPECT_EQ(actions, 1);
    // Set during the turn: stored, shown when it ends.
    button.setIsExpanded(false);
    EXPECT_EQ(button.shownImage(), collapsed);
    finishTurn();
    EXPECT_FALSE(button.isUserActionPerforming());
    EXPECT_EQ(button.shownImage(), collapsed);
    EXPECT_EQ(button.rotation(), 0.0);

    // The turn is over, so clicks count again, and this one expands the button that
    // setIsExpanded(false) left collapsed.
    click();
    finishTurn();
    EXPECT_EQ(button.shownImage(), expanded);
    EXPECT_EQ(button.state(), 0) << "a click leaves the state as last set";
}

TEST_F(DisclosureTest, StateOneExpandsAndOtherValuesCollapse)
{
    button.setState(1);
    EXPECT_EQ(button.shownImage(), expanded);
    // 2 collapses the button but is stored as given, so state() is not a plain expanded flag.
    button.setState(2);
    EXPECT_EQ(button.shownImage(), collapsed);
    EXPECT_EQ(button.state(), 2);

    // What a person sees: the state's image in the middle of the control.
    button.setState(1);
    // A 10 by 10 image centred in the 16 by 16 control covers pixels 3 to 12 each way, so (8, 8)
    // lies on it.
    const QImage image = kittest::grabImage(button);
    EXPECT_EQ(image.pixelColor(8, 8), QColor(Qt::green));
}

} // namespace
