/*
 * Shows a styled placeholder in a plain-text editor while it holds no text. Each text change
 * refreshes a cached empty flag, and painting reads that flag instead of asking the document.
 */
#include "VLCommonCocoaControls/SupportDialogTextView.h"

#include "VLCocoaPackage/AttributedTextDrawing.h"
#include "VLCocoaPackage/FontSmoothing.h"

#include <QPainter>

SupportDialogTextView::SupportDialogTextView(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setFrameShape(QFrame::NoFrame);
    document()->setDocumentMargin(0);
    setViewportMargins(11, 13, 11, 13);
    connect(this, &QPlainTextEdit::textChanged, this, &SupportDialogTextView::textDidChange);
    textDidChange();
}

void SupportDialogTextView::setPlaceholderAttrString(std::optional<AttributedString> placeholder)
{
    m_placeholderAttrString = std::move(placeholder);
    viewport()->update();
}

void SupportDialogTextView::textDidChange()
{
    const bool empty = toPlainText().isEmpty();
    // Only a switch between empty and filled needs the extra repaint: typing "ab" gets past this
    // check once, at "a".
    if (empty == m_isEmpty)
        return;
    m_isEmpty = empty;
    viewport()->update();
}

void SupportDialogTextView::paintEvent(QPaintEvent* event)
{
    // The base class paints first, so the placeholder lands on top of the editor's own drawing.
    QPlainTextEdit::paintEvent(event);
    if (!m_isEmpty || !m_placeholderAttrString)
        return;
    QPainter painter(viewport());
    GraphicsContext::drawWithDisabledFontSmoothing(&painter, [&] {
        // On the first line, where typing starts.
        AttributedTextDrawing::draw(painter, *m_placeholderAttrString,
            QRectF(5, 0, viewport()->width() - 5, fontMetrics().lineSpacing() + 2));
    });
}
