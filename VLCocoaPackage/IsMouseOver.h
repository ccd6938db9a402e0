#pragma once

#include "VLCocoaPackage/LayoutConstraint.h"

#include <QColor>

class QAbstractScrollArea;
class QPainter;
class QWidget;

// Small operations on every view: placing a view so that it fills a container, stroking
// a frame inside a view's bounds, and asking whether the pointer is over a view.
namespace IsMouseOver {

// Gives `view` the container's bounds and adds it as the container's last child, with
// left, top, width and height equal to the container's (left, not leading: the view
// keeps to the left edge in a right-to-left layout too). Constraints already naming the
// view stay.
void addToContainer(QWidget* view, QWidget* container);

// Puts `view` behind the container's other children as its background: the container's
// bounds, shown, with width, height, leading edge and top equal to the container's.
void addBackgroundToContainer(QWidget* view, QWidget* container);

// Adds `subview` to `container` with its leading edge, top, width and height equal to
// the container's (the container is each constraint's first item).
void addSubviewPinned(QWidget* container, QWidget* subview);

// Activates, in one step, the equalities of the given attributes of `view` (first item)
// with those of `other`. Adds no child and changes no other setting of either widget.
void constrainEqualAttributes(QWidget* view, const std::set<LayoutAttribute>& attributes, QWidget* other);

// Strokes the rectangle (w/2, w/2, width - w, height - w) of the view's own coordinates,
// rounded with `radius` when it is greater than 0. Width 0 is the thinnest line the
// display can draw. Meant to be called from the view's own paint event.
void drawBorderWithWidth(
    const QWidget* view, QPainter& painter, qreal width, const QColor& color, qreal radius = 0.0);

// Whether the view lies in a window (a realised top-level window).
bool isInWindow(const QWidget* view);

// The pointer is inside the view's bounds. Judges geometry only: a hidden view under the
// pointer answers yes; a view in no window answers no.
bool isMouseOverViewBounds(const QWidget* view);

// The scroll area whose viewport holds the view, or null.
QAbstractScrollArea* enclosingScrollView(const QWidget* view);

// As isMouseOverViewBounds and, for a view inside a scroll area, the pointer is inside
// the scroll area too: a view scrolled out of sight is not under the pointer.
bool isMouseOverView(const QWidget* view);

} // namespace IsMouseOver
