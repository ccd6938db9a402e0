/*
 * Covers a button that can be clicked or dragged, and two title buttons that underline and colour
 * their text. The drag fixture appends the name of every callback to one list, so a test checks
 * which callbacks ran, in what order and that no others did. Mouse input goes through press, drag
 * and release, while the end of a drag is simulated by calling the dragged-image methods directly
 * with a screen position and an operation.
 */
#include "Space_Atlas/controls/DragButton.h"
#include "Space_Atlas/controls/DarkBlueUnderlineTitleButton.h"
#include "Space_Atlas/controls/LinkButton.h"
#include "VLCocoaPackage/TextAttributes.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

class DragButtonTest : public testing::Test {
protected:
    DragButtonTest()
    {
        container.resize(200, 100);
        button = new DragButton(&container);
        button->setGeometry(10, 10, 40, 30);
        button->setSelDrag([this](QMouseEvent&) { events << "drag"; });
        button->setSelClick([this](DragButton&) { events << "click"; });
        button->setSelDelete([this](DragButton&) { events << "delete"; });
        button->setSelDraggedNone([this](DragButton&) { events << "none"; });
        // Qt's own signal is recorded as well; the expected lists lack it, which shows that a
        // click is reported through the button's callback alone.
        QObject::connect(button, &QAbstractButton::clicked, [this] { events << "clicked signal"; });
        container.show();
    }
    void press() { QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5)); }
    void drag(QPoint to)
    {
        // A move has no button of its own, but the left one is listed as held, which marks it as
        // part of a drag.
        QMouseEvent move(QEvent::MouseMove, to, button->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(button, &move);
    }
    void release() { QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 5)); }

    QWidget container;
    DragButton* button;
    QStringList events;
};

TEST_F(DragButtonTest, APressIsAClickAndADragNeverIs)
{
    press();
    EXPECT_TRUE(button->isDown());
    release();
    EXPECT_EQ(events, QStringList({ "click" }));

    events.clear();
    press();
    // Six moves, at x 6 to 26 from a press at x 5, yet a single drag is reported. The later
    // release then adds no click.
    for (int x = 6; x < 30; x += 4)
        drag(QPoint(x, 5));
    EXPECT_FALSE(button->isDown());
    release();
    EXPECT_EQ(events, QStringList({ "drag" }));

    events.clear();
    button->setEnabled(false);
    press();
    drag(QPoint(20, 5));
    release();
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(DragButtonTest, TheDropDecidesWhatTheOwnerHears)
{
    const QSize image(20, 20);
    const QPoint inside = container.mapToGlobal(QPoint(50, 60));
    // The container is 200 wide, so x 400 lies outside it and x 50 inside.
    const QPoint outside = container.mapToGlobal(QPoint(400, 60));
    button->draggedImageMovedTo(image, outside);
    EXPECT_EQ(button->dragCursor().shape(), Qt::ForbiddenCursor);
    button->draggedImageMovedTo(image, inside);
    EXPECT_EQ(button->dragCursor().shape(), Qt::ArrowCursor);

    // Being dropped on nothing counts only outside the container, and only with the operation
    // none. A removal is reported even inside it.
    button->draggedImageEndedAt(image, inside, DragButton::DragOperation::none);
    EXPECT_TRUE(events.isEmpty());
    button->draggedImageEndedAt(image, outside, DragButton::DragOperation::other);
    EXPECT_TRUE(events.isEmpty());
    button->draggedImageEndedAt(image, outside, DragButton::DragOperation::none);
    button->draggedImageEndedAt(image, inside, DragButton::DragOperation::remove);
    EXPECT_EQ(events, QStringList({ "none", "delete" }));
    EXPECT_EQ(DragButton::draggingSourceOperationMask(true), Qt::IgnoreAction);
}

TEST(UnderlineTitleButtons, TitlesAreUnderlinedInTheClassColourKeepingTheirOtherAttributes)
{
    LinkButton link;
    link.setTitle(QString());
    EXPECT_TRUE(link.attributedTitle().isEmpty());
    link.setTitle(QStringLiteral("Learn more"));
    EXPECT_EQ(link.attributedTitle().formatAt(0).foreground().color(), LinkButton::linkColor());
    // Index 9 is the last letter of the title, so the underline runs to its end.
    EXPECT_EQ(link.attributedTitle().formatAt(9).intProperty(TextAttributes::UnderlineStyleMaskProperty),
        TextAttributes::UnderlineStyle::Single);
    EXPECT_EQ(link.cursor().shape(), Qt::PointingHandCursor);

    DarkBlueUnderlineTitleButton dark;
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    dark.setAttributedTitle(AttributedString(QStringLiteral("Open"), bold));
    // Recolouring must change the colour alone; the bold weight given with the title has to
    // survive.
    dark.setSelfColor(DarkBlueUnderlineTitleButton::darkBlue());
    EXPECT_EQ(dark.attributedTitle().formatAt(1).fontWeight(), QFont::Bold);
    EXPECT_EQ(dark.attributedTitle().formatAt(1).foreground().color(), QColor(46, 108, 182));

    // What a person sees: the blue title on the button.
    link.resize(link.sizeHint());
    const QImage image = link.grab().toImage();
    int blue = 0;
    // Counts pixels whose blue exceeds red by more than 40, which leaves out a white or grey
    // ground and faint glyph edges.
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            blue += image.pixelColor(x, y).blue() > image.pixelColor(x, y).red() + 40 ? 1 : 0;
    EXPECT_GT(blue, 10);
}

} // namespace
