/*
 * Checks the helpers that lay out, outline and hit-test widgets, along with the constraints and
 * rounded paths beside them. Layout tests attach a view to a container and read both the resulting
 * geometry and the active constraints, some in a right-to-left window where leading and left are
 * opposite edges. Drawing is judged by single pixels of a grab. Hit tests move the cursor and
 * compare plain bounds with what a scroll area leaves visible.
 */
#include "VLCocoaPackage/IsMouseOver.h"
#include "VLCocoaPackage/RoundedRectPath.h"

#include "KitWindowTesting.h"

#include <QPainter>
#include <QScrollArea>
#include <gtest/gtest.h>

namespace {

// A set drops order and repeats, so comparisons do not depend on the order of activation; a
// duplicated constraint would have to be caught by its count.
std::set<LayoutAttribute> attributesOf(const LayoutConstraintList& constraints)
{
    std::set<LayoutAttribute> attributes;
    for (const auto& constraint : constraints)
        attributes.insert(constraint->attribute());
    return attributes;
}

TEST(AddToContainer, FillsTheContainerAndFollowsItsSize)
{
    QWidget window;
    auto* container = new QWidget(&window);
    container->setGeometry(20, 30, 200, 100);
    // Made without a parent: addToContainer() puts it into the container, which then owns it.
    auto* view = new QWidget;
    IsMouseOver::addToContainer(view, container);
    ASSERT_TRUE(kittest::showActive(window));

    EXPECT_EQ(view->parentWidget(), container);
    EXPECT_EQ(view->geometry(), QRect(0, 0, 200, 100));
    EXPECT_TRUE(view->isVisible());
    container->resize(150, 60);
    // Read straight after resize() with no event processing in between, so the constraint has to
    // act during the call.
    EXPECT_EQ(view->geometry(), QRect(0, 0, 150, 60));

    const LayoutConstraintList constraints = LayoutConstraint::activeConstraints(view);
    EXPECT_EQ(attributesOf(constraints),
        (std::set {
            LayoutAttribute::Height, LayoutAttribute::Width, LayoutAttribute::Left, LayoutAttribute::Top }));
    for (const auto& constraint : constraints) {
        EXPECT_EQ(constraint->firstItem(), view);
        EXPECT_EQ(constraint->secondItem(), container);
    }
}

TEST(AddToContainer, PinsTheLeftEdgeInARightToLeftLayout)
{
    QWidget window;
    window.setLayoutDirection(Qt::RightToLeft);
    auto* container = new QWidget(&window);
    container->setGeometry(0, 0, 200, 100);
    auto* view = new QWidget;
    // A width of its own, so that left and leading would differ.
    IsMouseOver::addToContainer(view, container);
    // Relies on the second constraint being the width. Without it the view keeps its own 50
    // points. In a container 180 wide, a leading pin would put it at x = 180 - 50 = 130 in this
    // direction, while a left pin keeps it at 0.
    LayoutConstraint::deactivateConstraints({ LayoutConstraint::activeConstraints(view)[1] });
    ASSERT_TRUE(kittest::showActive(window));
    view->resize(50, 100);
    container->resize(180, 100);
    EXPECT_EQ(view->x(), 0);
}

TEST(AddToContainer, KeepsConstraintsMadeElsewhere)
{
    QWidget container;
    // Declared after the container so that it is destroyed first and leaves its parent; in the
    // reverse order the parent would delete an object on the stack.
    QWidget sibling(&container);
    auto* view = new QWidget;
    IsMouseOver::constrainEqualAttributes(view, { LayoutAttribute::Height }, &sibling);
    IsMouseOver::addToContainer(view, &container);
    // One height constraint to the sibling and four to the container: adding the view must not
    // clear the earlier one.
    EXPECT_EQ(LayoutConstraint::activeConstraints(view).size(), 5u);
}

TEST(AddSubviewPinned, PinsLeadingTopWidthAndHeightWithTheContainerFirst)
{
    QWidget window;
    window.setLayoutDirection(Qt::RightToLeft);
    auto* subview = new QWidget;
    IsMouseOver::addSubviewPinned(&window, subview);
    ASSERT_TRUE(kittest::showActive(window));
    EXPECT_EQ(subview->geometry(), window.rect());

    const LayoutConstraintList constraints = LayoutConstraint::activeConstraints(subview);
    EXPECT_EQ(attributesOf(constraints),
        (std::set { LayoutAttribute::Leading, LayoutAttribute::Top, LayoutAttribute::Width,
            LayoutAttribute::Height }));
    // The roles are the reverse of addToContainer(), where the view comes first. The constraints
    // were still found through the subview, so activeConstraints() also matches the second item.
    for (const auto& constraint : constraints)
        EXPECT_EQ(constraint->firstItem(), &window);
}

TEST(ConstrainEqualAttributes, AnEmptySetActivatesNothing)
{
    QWidget a;
    QWidget b;
    EXPECT_TRUE(equalAttributeConstraints({}, &a, &b).empty());
    IsMouseOver::constrainEqualAttributes(&a, {}, &b);
    EXPECT_TRUE(LayoutConstraint::activeConstraints(&a).empty());
}

TEST(LayoutConstraint, ANewConstantMovesTheWidgetAtOnceAndDeadItemsDropTheirConstraints)
{
    QWidget window;
    auto* row = new QWidget(&window);
    row->resize(40, 10);
    auto leading = std::make_shared<LayoutConstraint>(row, LayoutAttribute::Leading, &window, 1.0, 24.0);
    auto top = std::make_shared<LayoutConstraint>(row, LayoutAttribute::Top, &window, 1.0, 24.0);
    LayoutConstraint::activateConstraints({ leading, top });
    EXPECT_EQ(row->pos(), QPoint(24, 24));
    // An active constraint is applied again as soon as its constant changes. No width or height is
    // constrained, so the row keeps its 40 by 10.
    top->setConstant(10);
    EXPECT_EQ(row->pos(), QPoint(24, 10));
    EXPECT_EQ(row->size(), QSize(40, 10));

    // The test still holds both constraints, so they outlive the row; its deletion has to
    // deactivate them and clear them from the window's list too.
    delete row;
    EXPECT_FALSE(leading->isActive());
    EXPECT_TRUE(LayoutConstraint::activeConstraints(&window).empty());
}

class BorderView : public QWidget {
public:
    qreal radius = 0;
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        IsMouseOver::drawBorderWithWidth(this, painter, 2, Qt::red, radius);
    }
};

TEST(DrawBorder, StrokesInsideTheBoundsInsetByHalfTheWidth)
{
    BorderView view;
    // Leaves unpainted pixels with an alpha of 0; an opaque background would hide where the stroke
    // ends.
    view.setAttribute(Qt::WA_TranslucentBackground);
    view.resize(40, 30);
    QImage image = kittest::grabImage(view);
    // A stroke 2 wide, centred on a rectangle inset by 1, covers 0 to 2 from the edge: columns 0
    // and 1 are red and column 2 is clear. On the far side it reaches the last column, 39, and the
    // last row, 29.
    EXPECT_EQ(image.pixelColor(0, 15), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(1, 15), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(2, 15).alpha(), 0);
    EXPECT_EQ(image.pixelColor(39, 15), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(20, 29), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::red)) << "a radius of 0 gives square corners";

    view.radius = 8;
    image = kittest::grabImage(view);
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(image.pixelColor(0, 15), QColor(Qt::red));
}

TEST(IsMouseOverViewBounds, JudgesGeometryInAWindowOnly)
{
    QWidget loose;
    loose.resize(50, 50);
    EXPECT_FALSE(IsMouseOver::isMouseOverViewBounds(&loose)) << "not in a window";

    QWidget window;
    auto* view = new QWidget(&window);
    view->setGeometry(10, 10, 50, 40);
    ASSERT_TRUE(kittest::showActive(window));
    kittest::pointAt(view, { 5, 5 });
    EXPECT_TRUE(IsMouseOver::isMouseOverViewBounds(view));
    view->hide();
    EXPECT_TRUE(IsMouseOver::isMouseOverViewBounds(view)) << "hidden, but under the pointer";
    // The view is 50 wide and covers local x from 0 to 49, so 50 is the first position outside.
    kittest::pointAt(view, { 50, 5 });
    EXPECT_FALSE(IsMouseOver::isMouseOverViewBounds(view)) << "the right edge is outside";
    kittest::pointAway();
}

TEST(IsMouseOverView, AViewScrolledOutOfSightIsNotUnderThePointer)
{
    QWidget window;
    auto* scrollArea = new QScrollArea(&window);
    scrollArea->setGeometry(0, 0, 200, 100);
    scrollArea->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget;
    content->resize(180, 400);
    auto* row = new QWidget(content);
    row->setGeometry(0, 80, 180, 40); // its lower half lies below the visible part
    // The scroll area takes over the content and places it inside its viewport, so
    // enclosingScrollView() has to climb past several parents.
    scrollArea->setWidget(content);
    ASSERT_TRUE(kittest::showActive(window));

    EXPECT_EQ(IsMouseOver::enclosingScrollView(row), scrollArea);
    kittest::pointAt(row, { 10, 10 });
    EXPECT_TRUE(IsMouseOver::isMouseOverView(row));
    // The row starts at 80 and the visible part ends at 100. Local y 10 falls at 90, in sight;
    // local y 30 falls at 110, inside the row's bounds but scrolled out of view.
    kittest::pointAt(row, { 10, 30 });
    EXPECT_TRUE(IsMouseOver::isMouseOverViewBounds(row));
    EXPECT_FALSE(IsMouseOver::isMouseOverView(row));
    kittest::pointAway();
}

TEST(RoundedRectPath, StartsAtTheCornerStaysOpenAndRoundsEachCornerByItsOwnRadius)
{
    const QRectF rect(0, 0, 100, 60);
    // The radii run clockwise from the top-left: 10, 0, 20, 5.
    const QPainterPath path = roundedRectPath(rect, 10, 0, 20, 5);
    EXPECT_EQ(QPointF(path.elementAt(0)), QPointF(0, 60));
    EXPECT_NE(QPointF(path.elementAt(path.elementCount() - 1)), QPointF(0, 60)) << "left open";

    // contains() treats an open path as if it were closed, so these checks work without a closing
    // line.
    EXPECT_TRUE(path.contains(QPointF(50, 30)));
    // A circle of radius 10 for this corner is centred on (10, 10); (1, 1) lies about 12.7 away
    // and so falls outside. Likewise (97, 57) is about 24 from (80, 40), beyond 20.
    EXPECT_FALSE(path.contains(QPointF(1, 1))) << "top-left rounded by 10";
    EXPECT_TRUE(path.contains(QPointF(99, 1))) << "top-right square";
    EXPECT_FALSE(path.contains(QPointF(97, 57))) << "bottom-right rounded by 20";
    EXPECT_FALSE(path.contains(QPointF(0.5, 59.5))) << "bottom-left rounded by 5";
    EXPECT_TRUE(path.contains(QPointF(3, 55)));

    const QPainterPath plain = roundedRectPath(rect, 0, 0, 0, 0);
    EXPECT_EQ(plain.boundingRect(), rect);
    EXPECT_TRUE(plain.contains(QPointF(0.5, 0.5)));
    EXPECT_TRUE(plain.contains(QPointF(99.5, 59.5)));
}

} // namespace
