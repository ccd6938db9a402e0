/*
 * Places widgets so that they fill a container, strokes frames, and tests whether the pointer is
 * over a widget. The placing functions reparent if needed and then activate layout constraints,
 * which keep the fit when the container later changes. The pointer test checks the view's own
 * rectangle first and then that of its enclosing scroll area.
 */
#include "VLCocoaPackage/IsMouseOver.h"

#include <QAbstractScrollArea>
#include <QCursor>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

namespace IsMouseOver {

void addToContainer(QWidget* view, QWidget* container)
{
    if (!view || !container)
        return;
    if (view->parentWidget() != container)
        view->setParent(container);
    view->setGeometry(container->rect());
    view->raise();
    // Qt hides a reparented widget; like a subview, it shows unless hidden on purpose.
    if (!view->isHidden() || !view->testAttribute(Qt::WA_WState_ExplicitShowHide))
        view->show();
    LayoutConstraint::activateConstraints({
        std::make_shared<LayoutConstraint>(view, LayoutAttribute::Height, container),
        std::make_shared<LayoutConstraint>(view, LayoutAttribute::Width, container),
        std::make_shared<LayoutConstraint>(view, LayoutAttribute::Left, container),
        std::make_shared<LayoutConstraint>(view, LayoutAttribute::Top, container),
    });
}

void addBackgroundToContainer(QWidget* view, QWidget* container)
{
    if (!view || !container)
        return;
    if (view->parentWidget() != container)
        view->setParent(container);
    view->setGeometry(container->rect());
    view->lower();
    // Unlike addToContainer, this shows the view even if it had been hidden explicitly.
    view->show();
    constrainEqualAttributes(view,
        { LayoutAttribute::Width, LayoutAttribute::Height, LayoutAttribute::Leading, LayoutAttribute::Top },
        container);
}

void addSubviewPinned(QWidget* container, QWidget* subview)
{
    if (!container || !subview)
        return;
    if (subview->parentWidget() != container)
        subview->setParent(container);
    if (!subview->isHidden() || !subview->testAttribute(Qt::WA_WState_ExplicitShowHide))
        subview->show();
    // The subview is the second item here but is still the one moved, since the constraint engine
    // places the nested widget. Activation solves at once, so no setGeometry is needed first.
    LayoutConstraint::activateConstraints(equalAttributeConstraints(
        { LayoutAttribute::Leading, LayoutAttribute::Top, LayoutAttribute::Width, LayoutAttribute::Height },
        container, subview));
}

void constrainEqualAttributes(QWidget* view, const std::set<LayoutAttribute>& attributes, QWidget* other)
{
    LayoutConstraint::activateConstraints(equalAttributeConstraints(attributes, view, other));
}

void drawBorderWithWidth(
    const QWidget* view, QPainter& painter, qreal width, const QColor& color, qreal radius)
{
    // A stroke is centred on its path, so the inset of half a width keeps it inside the view:
    // width 4 in a 100 x 50 view gives (2, 2, 96, 46), and the left edge paints from 0 to 4.
    const QRectF rect(width / 2, width / 2, view->width() - width, view->height() - width);
    QPainterPath path;
    if (radius > 0)
        path.addRoundedRect(rect, radius, radius);
    else
        path.addRect(rect);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(color, width);
    // Mitred joins keep the corners of the plain rectangle square.
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.restore();
}

bool isInWindow(const QWidget* view)
{
    // The window handle is null until the top-level widget's native window has been created.
    return view && view->window()->windowHandle() != nullptr;
}

bool isMouseOverViewBounds(const QWidget* view)
{
    if (!isInWindow(view))
        return false;
    const QPointF point = view->mapFromGlobal(QPointF(QCursor::pos(view->screen())));
    // The right and bottom edges are exclusive: in a view 100 wide, 99 is inside and 100 is not,
    // so adjoining views do not both claim the pointer.
    return point.x() >= 0 && point.y() >= 0 && point.x() < view->width() && point.y() < view->height();
}

QAbstractScrollArea* enclosingScrollView(const QWidget* view)
{
    if (!view)
        return nullptr;
    for (QWidget* ancestor = view->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        auto* scrollArea = qobject_cast<QAbstractScrollArea*>(ancestor);
        // A widget beside the viewport, such as a scroll bar, does not count as scrolled content,
        // so the search goes on outwards. The equality test is needed because isAncestorOf is
        // false for the widget itself.
        if (scrollArea && scrollArea->viewport()
            && (scrollArea->viewport() == view || scrollArea->viewport()->isAncestorOf(view)))
            return scrollArea;
    }
    return nullptr;
}

bool isMouseOverView(const QWidget* view)
{
    if (!isMouseOverViewBounds(view))
        return false;
    const QAbstractScrollArea* scrollView = enclosingScrollView(view);
    if (!scrollView || scrollView == view)
        return true;
    // Only the innermost scroll area is consulted, by its whole bounds.
    return isMouseOverViewBounds(scrollView);
}

} // namespace IsMouseOver
