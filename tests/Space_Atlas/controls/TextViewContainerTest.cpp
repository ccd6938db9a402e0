/*
 * Checks two text view containers with an attributed text that contains one link. The text goes in
 * through setText() after awakeFromNib(), and the formats are read back from the document of the
 * inner QTextEdit, so the checks see what is shown and not what was passed in. Link colour,
 * blocked selection, measuring and font smoothing are covered.
 */
#include "Space_Atlas/controls/VLTextViewContainer.h"
#include "Space_Atlas/controls/VLUnsmoothableTextViewContainer.h"
#include "Space_Atlas/textkit/FigmaColor.h"
#include "VLCocoaPackage/MutableParagraphStyle.h"

#include <QTextBlock>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

AttributedString linkText()
{
    QTextCharFormat format;
    format.setForeground(Qt::black);
    AttributedString text(QStringLiteral("Share anonymous data, details here"), format);
    QTextCharFormat anchor;
    anchor.setAnchor(true);
    anchor.setAnchorHref(QStringLiteral("https://example.org"));
    // Characters 22 to 33 are "details here", so position 25 is inside the link and position 2 is
    // outside it.
    text.addAttributes(anchor, 22, 12);
    MutableParagraphStyle paragraph;
    text.setParagraphFormat(paragraph.blockFormat());
    return text;
}

QTextCharFormat shownFormatAt(QTextEdit& view, int position)
{
    QTextCursor cursor(view.document());
    // A cursor reports the format of the character before it, hence the step one past the wanted
    // position.
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

TEST(AppTextViewContainer, LinksTakeTheDesignBlueAndNothingIsEverSelectable)
{
    VLTextViewContainer container;
    container.awakeFromNib();
    container.setText(linkText());
    QTextEdit* view = container.textView();
    EXPECT_EQ(shownFormatAt(*view, 25).foreground().color(), FigmaColor(FigmaColor::blue_link).color());
    EXPECT_EQ(shownFormatAt(*view, 2).foreground().color(), QColor(Qt::black));
    EXPECT_EQ(view->textInteractionFlags(), Qt::NoTextInteraction);
    // Asking for selection must have no effect on this container.
    container.setTextSelectionEnabled(true);
    EXPECT_EQ(view->textInteractionFlags(), Qt::NoTextInteraction);

    // Measured at any width on request, wrapping as its paragraph says.
    const QSize narrow = container.sizeForWidth(80);
    const QSize wide = container.sizeForWidth(2000);
    EXPECT_LE(narrow.width(), 80);
    EXPECT_GT(narrow.height(), wide.height());

    QTextCharFormat red;
    red.setForeground(Qt::red);
    // Set after the text, so the link already shown has to be restyled without another setText().
    container.setLinkTextAttributes(red);
    EXPECT_EQ(shownFormatAt(*view, 25).foreground().color(), QColor(Qt::red));
}

TEST(AppTextViewContainer, TheUnsmoothableContainerShowsItsTextUnsmoothed)
{
    VLUnsmoothableTextViewContainer container;
    container.awakeFromNib();
    container.setText(linkText());
    // One position in plain text and one in the link, since link styling must not bring smoothing
    // back.
    for (int position : { 2, 25 })
        EXPECT_TRUE(shownFormatAt(*container.textView(), position).font().styleStrategy()
            & QFont::NoSubpixelAntialias);
}

} // namespace
