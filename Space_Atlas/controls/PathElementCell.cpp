/*
 * Draws a path component together with the arrow before it. A component learns its place by
 * looking for itself in the control's row, so the answer follows changes to the row. The
 * comparison is by address, not by title or URL.
 */
#include "Space_Atlas/controls/PathElementCell.h"

#include "Space_Atlas/controls/PathControl.h"
#include "VLCocoaPackage/Image.h"

bool PathElementCell::isFirstinView(const QWidget* view) const
{
    const auto* control = qobject_cast<const PathControl*>(view);
    return control && !control->pathComponentCells().empty()
        && control->pathComponentCells().front().get() == this;
}

bool PathElementCell::isLastinView(const QWidget* view) const
{
    const auto* control = qobject_cast<const PathControl*>(view);
    return control && !control->pathComponentCells().empty()
        && control->pathComponentCells().back().get() == this;
}

QSizeF PathElementCell::cellSize(const QFont& font) const
{
    const QSizeF size = PathComponentCell::cellSize(font);
    return QSizeF(size.width() + arrowOffset, size.height());
}

void PathElementCell::drawInView(QPainter& painter, const QRectF& frame, const PathControl& view) const
{
    if (!isFirstinView(&view)) {
        if (const ImagePtr arrow = Image::named(QStringLiteral("path_arrow"))) {
            const QSizeF size = arrow->size();
            // With a frame at 100 the arrow starts at 95, over the end of the previous frame, and
            // the component at 105. The five points added in cellSize() make up for that shift.
            arrow->draw(painter,
                QRectF(frame.x() - arrowOffset, frame.y() + (frame.height() - size.height()) / 2,
                    size.width(), size.height()));
        }
    }
    PathComponentCell::drawInView(painter, frame.translated(arrowOffset, 0), view);
}
