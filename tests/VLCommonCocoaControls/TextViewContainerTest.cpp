/*
 * Checks how a text container measures wrapped and unwrapped text, where its link clicks go, and
 * what its text view lets a user do. The size tests compare the container with the size
 * calculator, so no font metrics are written down. The link tests share a fixture with one link in
 * a shown window and catch opened addresses through a URL handler. The delegate is asked before
 * that handler, and its answer decides whether the link is opened at all.
 */
#include "VLCocoaPackage/KitWindowTesting.h"
#include "VLCocoaPackage/MutableParagraphStyle.h"
#include "VLCommonCocoaControls/VLTextViewContainer.h"
#include "VLCommonCocoaControls/VLUnsmoothableTextViewContainer.h"

#include <QDesktopServices>
#include <QTest>
#include <gtest/gtest.h>

using VLCommonCocoaControls::VLTextViewContainer;
using VLCommonCocoaControls::VLTextViewContainerDelegate;
using VLCommonCocoaControls::VLTextViewContainerSizeCalculator;

namespace {

// Without a mode no paragraph format is set at all, which is a case of its own beside the clipping
// and truncating modes.
AttributedString text(const QString& string, std::optional<TextAttributes::LineBreakMode> mode)
{
    QTextCharFormat format;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    format.setFont(font);
    format.setForeground(Qt::black);
    AttributedString result(string, format);
    if (mode) {
        MutableParagraphStyle paragraph;
        paragraph.setLineBreakMode(*mode);
        result.setParagraphFormat(paragraph.blockFormat());
    }
    return result;
}

const QString longText
    = QStringLiteral("The quick brown fox jumps over the lazy dog and keeps running far away");

// Catches https links that would otherwise open in the browser. QDesktopServices calls the handler
// by its slot name, so this needs Q_OBJECT, a real slot called open, and the moc file included at
// the end. The registration holds for the whole process and keeps a pointer to this object, hence
// the removal in the destructor.
class Recorder : public QObject {
    Q_OBJECT
public:
    Recorder() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open"); }
    ~Recorder() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }
    QList<QUrl> opened;
public Q_SLOTS:
    void open(const QUrl& url) { opened.append(url); }
};

// Keeps the links it is asked about and gives a fixed answer: true takes the click, false leaves
// the link to be opened.
class AnsweringDelegate : public VLTextViewContainerDelegate {
public:
    explicit AnsweringDelegate(bool answer)
        : m_answer(answer)
    {
    }
    bool onVLTextViewContainerClickedOnLink(VLTextViewContainer&, const QString& link) override
    {
        links.append(link);
        return m_answer;
    }
    QStringList links;

private:
    bool m_answer;
};

TEST(TextViewContainer, OnlyAWrappingFirstParagraphWrapsAtTheContainerWidth)
{
    VLTextViewContainerSizeCalculator calculator;
    const QSize natural = calculator.sizeOfText(
        text(longText, std::nullopt), VLTextViewContainerSizeCalculator::unlimitedWidth);
    // The widths of 120 and 200 used below only prove something if the text is wider than they are
    // on one line.
    ASSERT_GT(natural.width(), 300);

    // Clipping, truncating or no paragraph style at all: the one-line size at any width.
    for (auto mode : { std::optional(TextAttributes::LineBreakMode::ByClipping),
             std::optional(TextAttributes::LineBreakMode::ByTruncatingTail),
             std::optional<TextAttributes::LineBreakMode>() }) {
        VLTextViewContainer container;
        container.awakeFromNib();
        container.show();
        container.setText(text(longText, mode));
        container.resize(120, 40);
        EXPECT_FALSE(container.usePreferredMaxLayoutWidth());
        EXPECT_EQ(container.intrinsicContentSize(), natural);
    }

    VLTextViewContainer container;
    // The container is built directly and not loaded from a nib, so the wake-up call is made by
    // hand.
    container.awakeFromNib();
    container.show();
    container.setText(text(longText, TextAttributes::LineBreakMode::ByWordWrapping));
    EXPECT_EQ(container.intrinsicContentSize(), natural) << "measured unwrapped before its first layout";
    container.resize(200, 40);
    const QSize wrapped = calculator.sizeOfText(container.text(), 200);
    EXPECT_LE(wrapped.width(), 200);
    EXPECT_GT(wrapped.height(), natural.height());
    EXPECT_EQ(container.intrinsicContentSize(), wrapped);
    EXPECT_EQ(container.preferredMaxLayoutWidth(), 200.0);

    // Another layout at the same width changes nothing; a new text re-measures once.
    const int invalidations = container.intrinsicSizeInvalidations();
    container.resize(200, 60);
    EXPECT_EQ(container.intrinsicSizeInvalidations(), invalidations);
    container.setText(text(longText + longText, TextAttributes::LineBreakMode::ByCharWrapping));
    // A new text drops the measured width until the next layout, so a width from the old text is
    // not kept.
    EXPECT_FALSE(container.preferredMaxLayoutWidth());
    // One point taller than before: resizing to the present size would send no event and cause no
    // layout. The width is still 200, so the new text is measured against that.
    container.resize(200, 61);
    EXPECT_EQ(container.preferredMaxLayoutWidth(), 200.0);
    // Two more for the new text and the layout that follows it, none for the change of height
    // alone.
    EXPECT_EQ(container.intrinsicSizeInvalidations(), invalidations + 2);
}

class TextViewContainerShown : public testing::Test {
protected:
    TextViewContainerShown()
    {
        // Owned by the window, which deletes it; the fixture only keeps a plain pointer.
        container = new VLTextViewContainer(&window);
        container->awakeFromNib();
        container->setBgColor(QColor(Qt::yellow));
        AttributedString link = text(QStringLiteral("Read the privacy policy"), std::nullopt);
        QTextCharFormat anchor;
        anchor.setAnchor(true);
        anchor.setAnchorHref(QStringLiteral("https://example.org/privacy"));
        // The link covers the whole text, so the click at (20, 8) lands on it wherever the words
        // fall.
        link.addAttributes(anchor, 0, link.length());
        container->setText(link);
        container->setGeometry(0, 0, 260, 30);
        window.resize(300, 60);
        window.show();
    }
    void clickLink()
    {
        // Sent to the viewport, as that is the widget of a scroll area that receives mouse events.
        QTest::mouseClick(container->textView()->viewport(), Qt::LeftButton, {}, QPoint(20, 8));
    }

    QWidget window;
    VLTextViewContainer* container;
    Recorder recorder;
};

TEST_F(TextViewContainerShown, ALinkClickGoesToTheDelegateFirst)
{
    auto taking = std::make_shared<AnsweringDelegate>(true);
    container->setDelegate(taking);
    clickLink();
    EXPECT_EQ(taking->links, QStringList({ "https://example.org/privacy" }));
    EXPECT_TRUE(recorder.opened.isEmpty());

    auto declining = std::make_shared<AnsweringDelegate>(false);
    container->setDelegate(declining);
    clickLink();
    EXPECT_EQ(declining->links.size(), 1);
    container->setDelegate(std::nullopt);
    clickLink();
    // One from the declining delegate and one from having no delegate. The click that was taken
    // opened nothing.
    EXPECT_EQ(recorder.opened.size(), 2);
}

TEST_F(TextViewContainerShown, TheTextTakesNoFocusNoSelectionAndNoMenu)
{
    QTextEdit* view = container->textView();
    EXPECT_EQ(view->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(view->contextMenuPolicy(), Qt::NoContextMenu);
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, QPoint(2, 8));
    // A drag from 2 to 150 along the line would select text in an ordinary text view.
    QTest::mouseMove(view->viewport(), QPoint(150, 8));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, QPoint(150, 8));
    EXPECT_FALSE(view->textCursor().hasSelection());
    EXPECT_FALSE(view->hasFocus());

    // What a person sees: the background behind the text and the link in the system blue.
    const QImage image = kittest::grabImage(*container);
    // Near the lower right corner of the 260 by 30 container, away from the text.
    EXPECT_EQ(image.pixelColor(250, 25), QColor(Qt::yellow));
    int blue = 0;
    for (int x = 0; x < 200; ++x)
        for (int y = 0; y < 20; ++y) {
            const QColor c = image.pixelColor(x, y);
            // The limits accept somewhat blended edge pixels too, and the total only has to pass
            // 20, so the exact glyph shapes do not matter.
            blue += (c.blue() > 180 && c.red() < 120) ? 1 : 0;
        }
    EXPECT_GT(blue, 20);
}

TEST(TextViewContainer, TheUnsmoothableContainersTextViewDrawsUnsmoothedAndKeepsNoSelection)
{
    VLCommonCocoaControls::VLUnsmoothableTextViewContainer container;
    container.awakeFromNib();
    // The cast checks which class of text view the container has made; it gives null for any
    // other.
    auto* view = dynamic_cast<
        VLCommonCocoaControls::VLUnsmoothableTextViewContainer::UneditableUnsmoothableTextView*>(
        container.textView());
    ASSERT_NE(view, nullptr);
    // The style strategy is a set of flags, so the one flag is tested and others may be set beside
    // it.
    EXPECT_TRUE(view->font().styleStrategy() & QFont::NoSubpixelAntialias);
    EXPECT_EQ(view->textInteractionFlags(), Qt::NoTextInteraction);
    EXPECT_EQ(view->focusPolicy(), Qt::NoFocus);
}

} // namespace

#include "TextViewContainerTest.moc"
