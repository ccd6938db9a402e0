/*
 * Exercises a HoverCustomButton with a moving pointer and changing window activation, then reads
 * back its hover flag, state, text colour and images. The main fixture holds a button that maps
 * states to colours, in a window that stays hidden until a test shows it; tracking begins with
 * awakeFromNib(), and entering counts only while the window is active. The kittest pointer helpers
 * process events before they return, so an expectation can follow its step directly. A second
 * fixture redirects the named image folders to check the lookup by base name.
 */
#include "VLCocoaPackage/HoverCustomButton.h"
#include "VLCocoaPackage/CompoundCustomButtonStyleModifier.h"

#include "KitWindowTesting.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using State = HoverCustomButton::State;
using Modifier = CustomButtonStyleDefaultModifier;

CustomButtonStyleModifierPtr colourModifier(const QColor& color)
{
    return CompoundCustomButtonStyleModifier::fromDefaultModifiers({ Modifier::textColor(color) });
}

// A derived button describing its states by text colour.
class ColouredButton : public HoverCustomButton {
public:
    using HoverCustomButton::HoverCustomButton;
    // Public so that a test can swap one entry or the whole map before loading. A state without an
    // entry makes styleModifierForState() return null.
    std::map<State, CustomButtonStyleModifierPtr> perState { { State::normal, colourModifier(Qt::black) },
        { State::hovered, colourModifier(Qt::blue) }, { State::disabled, colourModifier(Qt::gray) } };
    // Null unless a test sets it, in which case styleModifier() returns it instead of the base
    // class's answer.
    CustomButtonStyleModifierPtr fallback;

    CustomButtonStyleModifierPtr styleModifierForState(State state) const override
    {
        const auto found = perState.find(state);
        return found == perState.end() ? nullptr : found->second;
    }
    CustomButtonStyleModifierPtr styleModifier() const override
    {
        return fallback ? fallback : HoverCustomButton::styleModifier();
    }
    // Reads the style the button has resolved, so a test sees what was applied and not merely what
    // the map offers.
    QColor colour() const { return buttonStyle().text().textColor(); }
};

class HoverCustomButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The cursor keeps its place between tests, so it is parked first; a position left over
        // the button would count as hover on loading.
        kittest::pointAway();
        // The window is the Qt parent and deletes the button, so TearDown() has nothing to free.
        button = new ColouredButton(&window);
        button->setGeometry(20, 20, 80, 30);
    }
    void TearDown() override { kittest::pointAway(); }

    void load()
    {
        // Loading comes before showing, with the pointer away, so the button starts in the normal
        // state. A failed ASSERT below returns from load() only, and the calling test goes on.
        button->awakeFromNib();
        ASSERT_TRUE(kittest::showActive(window));
    }

    QWidget window;
    ColouredButton* button = nullptr;
};

TEST_F(HoverCustomButtonTest, APointerRestingOnTheButtonInTheActiveWindowHoversIt)
{
    // The reverse of load(): the window is active and the pointer is already inside, so
    // awakeFromNib() has to find the hover itself, without a later move.
    ASSERT_TRUE(kittest::showActive(window));
    kittest::pointAt(button, { 10, 10 });
    EXPECT_FALSE(button->isHovered()) << "no tracking before loading";
    button->awakeFromNib();
    EXPECT_EQ(button->currentState(), State::hovered);
    EXPECT_EQ(button->colour(), QColor(Qt::blue));
}

TEST_F(HoverCustomButtonTest, EnteringAndLeavingRestyleWhileTheWindowIsActive)
{
    load();
    EXPECT_EQ(button->colour(), QColor(Qt::black));
    kittest::pointAt(button, { 10, 10 });
    EXPECT_TRUE(button->isHovered());
    EXPECT_EQ(button->colour(), QColor(Qt::blue));
    kittest::pointAway();
    EXPECT_FALSE(button->isHovered());
    EXPECT_EQ(button->colour(), QColor(Qt::black));

    kittest::deactivateAllWindows();
    kittest::pointAt(button, { 10, 10 });
    EXPECT_FALSE(button->isHovered()) << "an inactive window reports no entering";
    EXPECT_EQ(button->colour(), QColor(Qt::black));
}

TEST_F(HoverCustomButtonTest, AWindowThatStopsBeingActiveReturnsTheButtonToNormal)
{
    load();
    kittest::pointAt(button, { 10, 10 });
    ASSERT_EQ(button->colour(), QColor(Qt::blue));
    kittest::deactivateAllWindows();
    EXPECT_FALSE(button->isHovered());
    EXPECT_EQ(button->colour(), QColor(Qt::black));

    // The pointer has not moved since it hovered the button, so black after reactivation shows
    // that activation alone does not bring the hover back.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(button->colour(), QColor(Qt::black)) << "no reaction of its own to becoming active again";
}

TEST_F(HoverCustomButtonTest, DisablingShowsTheDisabledStateOrFallsBack)
{
    load();
    button->setEnabled(false);
    EXPECT_EQ(button->currentState(), State::disabled);
    EXPECT_EQ(button->colour(), QColor(Qt::gray));
    // False both for a null tracking area and for one that TrackingArea::contains() denies; the &&
    // keeps a null area from being passed on.
    EXPECT_EQ(button->trackingArea() && TrackingArea::contains(button, button->trackingArea()), false);
    button->setEnabled(true);
    EXPECT_EQ(button->colour(), QColor(Qt::black));

    // Only a hovered modifier: a disabled button falls back to styleModifier().
    ColouredButton hoverOnly;
    // With no entry for disabled, the lookup gives null and the dark red fallback is used. On this
    // path the button also ends at an alpha of 0.5.
    hoverOnly.perState = { { State::hovered, colourModifier(Qt::blue) } };
    hoverOnly.fallback = colourModifier(Qt::darkRed);
    hoverOnly.awakeFromNib();
    hoverOnly.setEnabled(false);
    EXPECT_EQ(hoverOnly.colour(), QColor(Qt::darkRed));
    EXPECT_DOUBLE_EQ(hoverOnly.alphaValue(), 0.5);
}

TEST_F(HoverCustomButtonTest, FieldsWrittenOnlyByTheHoveredStateStay)
{
    // The hovered modifier writes colour and underline, the normal one colour alone. On leaving,
    // black replaces blue but nothing rewrites the underline, so Single remains: modifiers are
    // laid over the current style, not over a fresh one.
    button->perState[State::hovered] = CompoundCustomButtonStyleModifier::fromDefaultModifiers(
        { Modifier::textColor(Qt::blue), Modifier::underlineStyle(TextAttributes::UnderlineStyle::Single) });
    load();
    kittest::pointAt(button, { 10, 10 });
    kittest::pointAway();
    EXPECT_EQ(button->colour(), QColor(Qt::black));
    EXPECT_EQ(button->buttonStyle().text().underlineStyle(), TextAttributes::UnderlineStyle::Single);
}

// Points the static list of named image folders at a temporary directory and puts the old list
// back in TearDown(), so that later tests find the folders they expect.
class NamedImages : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        saved = Image::namedImageFolders();
        Image::setNamedImageFolders({ folder.path() });
    }
    void TearDown() override { Image::setNamedImageFolders(saved); }

    void write(const QString& name, const char* fill)
    {
        // The file is closed, and so flushed, when it goes out of scope; the image can be read as
        // soon as write() returns.
        QFile file(folder.filePath(name + ".svg"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='12' height='12'>"
                              "<rect width='12' height='12' fill='")
            + fill + "'/></svg>");
    }

    QTemporaryDir folder;
    QStringList saved;
};

TEST_F(NamedImages, ABaseNameWithoutAHoverImageHoversToNoImage)
{
    // Files exist for the normal and pressed looks only. Hovering must therefore give a null image
    // rather than keep the normal one, while the pressed image stays.
    write("trash", "red");
    write("trash_click", "blue");
    kittest::pointAway();
    QWidget window;
    auto* button = new HoverCustomButton(&window);
    button->setGeometry(10, 10, 40, 40);
    button->setImagePosition(CustomButton::ImagePosition::ImageOnly);
    button->awakeFromNib();
    button->setImagesWithBaseName("trash");
    ASSERT_TRUE(kittest::showActive(window));

    ASSERT_TRUE(button->image());
    EXPECT_EQ(button->image()->name(), "trash");
    EXPECT_EQ(button->alternateImage()->name(), "trash_click");
    kittest::pointAt(button, { 5, 5 });
    EXPECT_EQ(button->image(), nullptr);
    EXPECT_EQ(button->alternateImage()->name(), "trash_click");
    kittest::pointAway();
    EXPECT_EQ(button->image()->name(), "trash");
}

TEST_F(HoverCustomButtonTest, NewImagesShowTheNormalOnesUntilTheNextEvent)
{
    load();
    kittest::pointAt(button, { 10, 10 });
    const ImagePtr normal = kittest::solidImage(Qt::red, { 8, 8 });
    const ImagePtr hover = kittest::solidImage(Qt::green, { 8, 8 });
    button->setImagesSet(HoverCustomButton::ImagesSet::initWithImages(normal, hover, nullptr));
    EXPECT_EQ(button->image(), normal);
    // The pointer is still inside, so switching off and on again works out the state anew and
    // brings in the hover image.
    button->setEnabled(false);
    button->setEnabled(true);
    EXPECT_EQ(button->image(), hover);
}

TEST_F(HoverCustomButtonTest, TurningRestylingOffShowsTheNormalLookAndFreezesThePressedImage)
{
    load();
    const ImagePtr normal = kittest::solidImage(Qt::red, { 8, 8 });
    const ImagePtr hover = kittest::solidImage(Qt::green, { 8, 8 });
    const ImagePtr pressed = kittest::solidImage(Qt::blue, { 8, 8 });
    button->set(normal, hover, pressed);
    kittest::pointAt(button, { 10, 10 });
    ASSERT_EQ(button->image(), hover);

    // Switched off while hovered: the normal image returns at once and also takes the place of the
    // pressed one.
    button->setStyleChangeable(false);
    EXPECT_EQ(button->image(), normal);
    EXPECT_EQ(button->alternateImage(), normal);
    kittest::pointAway();
    EXPECT_FALSE(button->isHovered()) << "hover is still tracked";
    EXPECT_EQ(button->image(), normal);

    // State modifiers given now apply at once, restyling on or off.
    button->setStateModifiers(colourModifier(Qt::magenta), nullptr, nullptr);
    EXPECT_EQ(button->colour(), QColor(Qt::magenta));
    // Null was passed for this state, yet the map still holds a key for it.
    EXPECT_EQ(button->stateModifiers().count(State::disabled), 1u);
}

TEST_F(HoverCustomButtonTest, HidingReevaluatesHoverOnlyWhenAskedTo)
{
    load();
    kittest::pointAt(button, { 10, 10 });
    ASSERT_TRUE(button->isHovered());
    button->hide();
    kittest::pointAway();
    button->show();
    EXPECT_TRUE(button->isHovered()) << "without resetHoverOnHiding hover is left alone";

    // With the switch on, hiding and showing both judge the hover again. Hiding finds the pointer
    // still over the button's place and keeps it; showing finds the pointer gone and drops it.
    button->setResetHoverOnHiding(true);
    kittest::pointAt(button, { 10, 10 });
    button->hide();
    EXPECT_TRUE(button->isHovered()) << "hidden under the pointer in the active window";
    kittest::pointAway();
    button->show();
    EXPECT_FALSE(button->isHovered());
    EXPECT_EQ(button->colour(), QColor(Qt::black));
}

TEST_F(HoverCustomButtonTest, AHiddenButtonMissesNoDeactivation)
{
    load();
    kittest::pointAt(button, { 10, 10 });
    // The reset switch is left off, so showing does not judge the hover again; the deactivation
    // itself has to clear it while the button is hidden.
    button->hide();
    ASSERT_TRUE(button->isHovered());
    kittest::deactivateAllWindows();
    button->show();
    EXPECT_FALSE(button->isHovered());
    EXPECT_EQ(button->colour(), QColor(Qt::black));
}

} // namespace
