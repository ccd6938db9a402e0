/*
 * Keeps a styled text, shows a decorated copy of it in a child text view, and reports a size
 * measured by a separate calculator. Setting a text decides whether the width matters, refreshes
 * the view and invalidates the size; a later resize feeds the container's width back into the
 * measuring. Mouse events are caught on the text view's viewport to find links, which go first to
 * the delegate and then to the desktop. awakeFromNib() has to run before the view is connected and
 * takes its full size.
 */
#include "VLCommonCocoaControls/VLTextViewContainer.h"

#include "VLCocoaPackage/MutableParagraphStyle.h"
#include "VLCocoaPackage/TextAttributes.h"
#include "VLCommonCocoaControls/UneditableTextView.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QPainter>
#include <QTextBlock>
#include <QUrl>

namespace VLCommonCocoaControls {

VLTextViewContainer::VLTextViewContainer(QWidget* parent)
    : QWidget(parent)
    , m_textView(new UneditableTextView(this))
{
    m_textView->setGeometry(0, 0, 1, 1);
}

VLTextViewContainer::~VLTextViewContainer()
{
    // The base class destroys the child view after this class's members are gone. Disconnecting
    // first keeps a late textChanged from running the lambda on them.
    if (m_textView)
        m_textView->disconnect(this);
}

void VLTextViewContainer::awakeFromNib()
{
    // During construction a virtual call would reach only this class's makeTextView(), so a
    // subclass's replacement can be taken only here. The container owns it from then on.
    if (QTextEdit* replacement = makeTextView()) {
        delete m_textView;
        m_textView = replacement;
        m_textView->setParent(this);
    }
    m_textView->setReadOnly(true);
    m_textView->setFrameShape(QFrame::NoFrame);
    m_textView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_textView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_textView->viewport()->setAutoFillBackground(false);
    m_textView->setAutoFillBackground(false);
    m_textView->setStyleSheet(QStringLiteral("background: transparent"));
    m_textView->document()->setDocumentMargin(0);
    m_textView->setLineWrapMode(QTextEdit::WidgetWidth);
    // Without tracking, moves arrive only while a button is held, and the cursor would not change
    // when merely passing over a link.
    m_textView->viewport()->setMouseTracking(true);
    // A QTextEdit gets its mouse events through its viewport, so the filter belongs there and not
    // on the view itself.
    m_textView->viewport()->installEventFilter(this);
    // showText() rewrites the document and raises this signal too; `m_applying` filters that out,
    // so only changes made directly in the view drop the measured width.
    connect(m_textView, &QTextEdit::textChanged, this, [this] {
        if (!m_applying)
            invalidateTextSize();
    });
    // Read-only text views select by default: an uneditable view is made so again.
    if (m_textView->property(UneditableTextView::uneditableProperty).toBool())
        UneditableTextView::makeUneditable(*m_textView);
    applySelectionFlags();
    m_textView->setGeometry(rect());
    m_textView->show();
    // Brings in a text that was set before this setup, which a replacement view does not have yet.
    showText();
}

std::shared_ptr<VLTextViewContainerDelegate> VLTextViewContainer::delegate() const
{
    return m_delegate ? m_delegate->lock() : nullptr;
}

void VLTextViewContainer::setBgColor(std::optional<QColor> color)
{
    m_bgColor = std::move(color);
    update();
}

void VLTextViewContainer::setTextSelectionEnabled(bool enabled)
{
    m_isTextSelectionEnabled = enabled;
    applySelectionFlags();
}

void VLTextViewContainer::applySelectionFlags()
{
    // A view marked as uneditable keeps the flags it was given, so the selection setting has no
    // effect on it.
    if (!m_textView || m_textView->property(UneditableTextView::uneditableProperty).toBool())
        return;
    m_textView->setTextInteractionFlags(
        allowsSelection() ? Qt::TextSelectableByMouse : Qt::NoTextInteraction);
    m_textView->setContextMenuPolicy(Qt::NoContextMenu);
}

void VLTextViewContainer::setText(const AttributedString& text)
{
    m_text = text;
    applyText();
}

void VLTextViewContainer::applyText()
{
    // Reset first, so that an empty text or one without a line break mode counts as not wrapping.
    m_usePreferredMaxLayoutWidth = false;
    if (!m_text.isEmpty() && m_text.paragraphFormat().hasProperty(TextAttributes::LineBreakModeProperty)) {
        const auto mode = MutableParagraphStyle::lineBreakMode(m_text.paragraphFormat());
        m_usePreferredMaxLayoutWidth = mode == TextAttributes::LineBreakMode::ByWordWrapping
            || mode == TextAttributes::LineBreakMode::ByCharWrapping;
    }
    showText();
    // The width was taken for the former text. Until layoutText() takes it again, the size is
    // measured without a limit.
    m_preferredMaxLayoutWidth.reset();
    invalidateIntrinsicContentSize();
}

QTextCharFormat VLTextViewContainer::linkFormat() const
{
    QTextCharFormat format;
    format.setForeground(QColor(0, 122, 255));
    format.setUnderlineColor(QColor(0, 122, 255));
    TextAttributes::setUnderlineStyleMask(format, TextAttributes::UnderlineStyle::Single);
    return format;
}

void VLTextViewContainer::showText()
{
    if (!m_textView)
        return;
    // The link look goes into a copy: text() keeps returning what was set, and measuring uses that
    // unchanged text.
    AttributedString shown = m_text;
    const QTextCharFormat link = linkFormat();
    for (int i = 0; i < shown.length(); ++i) {
        if (shown.formatAt(i).isAnchor())
            shown.addAttributes(link, i, 1);
    }
    adjustShownText(shown);
    m_applying = true;
    VLTextViewContainerSizeCalculator::setDocumentText(*m_textView->document(), shown);
    m_applying = false;
}

QSize VLTextViewContainer::intrinsicContentSize()
{
    return m_sizeCalculator.sizeOfText(
        m_text, m_preferredMaxLayoutWidth.value_or(VLTextViewContainerSizeCalculator::unlimitedWidth));
}

QSize VLTextViewContainer::sizeHint() const
{
    // Measuring refills the calculator's document and so is not const, although the container's
    // text and width stay as they are.
    return const_cast<VLTextViewContainer*>(this)->intrinsicContentSize();
}

void VLTextViewContainer::invalidateIntrinsicContentSize()
{
    ++m_invalidations;
    updateGeometry();
    update();
}

void VLTextViewContainer::invalidateTextSize()
{
    // The order matters: the width is dropped, the size invalidated, and layoutText() then takes
    // the width anew. For a wrapping text this counts two invalidations, one here and one from
    // layoutText().
    m_preferredMaxLayoutWidth.reset();
    invalidateIntrinsicContentSize();
    layoutText();
}

void VLTextViewContainer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutText();
}

void VLTextViewContainer::layoutText()
{
    bool changed = false;
    // A wrapping text last measured at 200 in a container now 150 wide takes 150 and invalidates
    // the size once. The next pass finds 150 equal to 150 and stops, which keeps layout and
    // invalidation from chasing each other.
    if (m_usePreferredMaxLayoutWidth
        && (!m_preferredMaxLayoutWidth || *m_preferredMaxLayoutWidth != width())) {
        m_preferredMaxLayoutWidth = width();
        changed = true;
    }
    if (m_textView) {
        m_textView->setGeometry(rect());
        m_textView->viewport()->update();
    }
    if (changed)
        invalidateIntrinsicContentSize();
}

void VLTextViewContainer::paintEvent(QPaintEvent* event)
{
    // With no colour set nothing is painted, and whatever lies behind the container shows through.
    if (!m_bgColor)
        return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.fillRect(event->rect(), *m_bgColor);
}

bool VLTextViewContainer::eventFilter(QObject* watched, QEvent* event)
{
    // The type first: a text view being destroyed is no longer of its class.
    const bool mouse = event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonRelease;
    if (mouse && m_textView && watched == m_textView->viewport()) {
        if (event->type() == QEvent::MouseMove) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const bool overLink = !m_textView->anchorAt(mouse->position().toPoint()).isEmpty();
            m_textView->viewport()->setCursor(overLink ? Qt::PointingHandCursor : Qt::ArrowCursor);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QString link = m_textView->anchorAt(mouse->position().toPoint());
            // Only a left release over a link counts. It is consumed here, so the text view does
            // not see it; moves and other releases pass on to the view.
            if (mouse->button() == Qt::LeftButton && !link.isEmpty()) {
                clickedOnLink(link);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void VLTextViewContainer::clickedOnLink(const QString& link)
{
    // The locked pointer keeps the delegate alive for the length of the call. One that has already
    // gone counts as none, and the link opens.
    if (const auto d = delegate(); d && d->onVLTextViewContainerClickedOnLink(*this, link))
        return;
    QDesktopServices::openUrl(QUrl(link));
}

QTextEdit* VLTextViewContainer::makeTextView()
{
    return nullptr;
}

} // namespace VLCommonCocoaControls
