#pragma once

#include "foundation/gui/AttributedString.h"

#include <QSize>
#include <QTextDocument>

namespace VLCommonCocoaControls {

// Measures styled text laid out at a width. One document is made with the calculator and
// reused: measuring only swaps the text and the width.
class VLTextViewContainerSizeCalculator {
public:
    // No limit on the width.
    static constexpr qreal unlimitedWidth = 1.0e7;

    VLTextViewContainerSizeCalculator();

    // The size the text takes wrapped (if its paragraph wraps) at `width`, each side
    // rounded up to a whole point.
    QSize sizeOfText(const AttributedString& text, qreal width);

    // Replaces the document's contents with the text, run by run.
    static void setDocumentText(QTextDocument& document, const AttributedString& text);

private:
    QTextDocument m_storage;
};

} // namespace VLCommonCocoaControls
