/*
 * Fills a document from styled text and measures it at a given width. Filling is separate from
 * measuring, so a text view can be loaded by the same steps and break its lines alike.
 */
#include "VLCommonCocoaControls/VLTextViewContainerSizeCalculator.h"

#include <QTextCursor>

#include <cmath>

namespace VLCommonCocoaControls {

VLTextViewContainerSizeCalculator::VLTextViewContainerSizeCalculator()
{
    // Qt's default document margin would otherwise be added to each measured size.
    m_storage.setDocumentMargin(0);
}

QSize VLTextViewContainerSizeCalculator::sizeOfText(const AttributedString& text, qreal width)
{
    setDocumentText(m_storage, text);
    m_storage.setTextWidth(width);
    // Empty text is given no width, but its height is still that of the document's one empty
    // block.
    const qreal usedWidth = text.isEmpty() ? 0 : m_storage.idealWidth();
    const qreal usedHeight = m_storage.size().height();
    // Rounding down could cut off the text: 100.2 becomes 101.
    return QSize(static_cast<int>(std::ceil(usedWidth)), static_cast<int>(std::ceil(usedHeight)));
}

void VLTextViewContainerSizeCalculator::setDocumentText(QTextDocument& document, const AttributedString& text)
{
    document.clear();
    QTextCursor cursor(&document);
    cursor.setBlockFormat(text.paragraphFormat());
    int position = 0;
    while (position < text.length()) {
        const QTextCharFormat format = text.formatAt(position);
        // Extends the run while the format stays equal: four characters formatted A, A, B, B give
        // two insertions, 0 to 2 and 2 to 4.
        int end = position + 1;
        while (end < text.length() && text.formatAt(end) == format)
            ++end;
        QString run = text.string().mid(position, end - position);
        // insertText() starts a new block at a newline. A line separator breaks the line inside
        // the block, so the text stays one paragraph.
        run.replace(QLatin1Char('\n'), QChar::LineSeparator);
        cursor.insertText(run, format);
        position = end;
    }
}

} // namespace VLCommonCocoaControls
