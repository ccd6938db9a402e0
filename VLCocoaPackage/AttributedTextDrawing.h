#pragma once

#include "foundation/gui/AttributedString.h"

#include <QRectF>
#include <QSizeF>

class QPainter;

// Measuring and drawing styled titles.
namespace AttributedTextDrawing {

// The size the text takes when nothing limits its width, without paragraph indents.
QSizeF size(const AttributedString& text);

// Draws the text inside `rect`: centred vertically, aligned by its paragraph format, and
// wrapped, clipped or elided (head, tail or middle) by its line-break mode. A shadow on
// the first character is drawn under the whole text (offset, without blur). Text without
// a colour of its own is black.
void draw(QPainter& painter, const AttributedString& text, const QRectF& rect);

} // namespace AttributedTextDrawing
