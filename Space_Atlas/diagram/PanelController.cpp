/*
 * Decides whether a pointed sector gets a hint, turns it into label texts and sizes the bubble
 * around them. ShowToolTipforItem is the entry: it checks the settings, obtains a RadialHintText
 * and passes it through fill to setPathText, while setFrameTopLeftPoint records the pointer. Both
 * paths end in layoutBubble, which recomputes everything from the stored name, position and
 * distance, so it can run again after either changes. The window, content and bubble are held by
 * QPointer because the window may be destroyed before the controller.
 */
#include "Space_Atlas/diagram/PanelController.h"

#include "Space_Atlas/diagram/DiagramCollection.h"
#include "Space_Atlas/diagram/HintBubbleView.h"
#include "Space_Atlas/diagram/RadialController.h"
#include "Space_Atlas/diagram/RadialHintText.h"
#include "Space_Atlas/scan/Utilmod.h"
#include "Space_Atlas/settings/RateDialogDefaults.h"
#include "Space_Atlas/textkit/FigmaColor.h"
#include "Space_Atlas/textkit/FigmaTextStyle.h"
#include "platform/NotificationCenter.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QLabel* styledLabel(FigmaColor color, Qt::Alignment alignment)
{
    auto* label = new QLabel;
    // Plain text keeps a file name that contains markup characters from being rendered as rich
    // text.
    label->setTextFormat(Qt::PlainText);
    label->setFont(FigmaTextStyle(FigmaTextStyle::style24).data().font());
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color.color());
    label->setPalette(palette);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

} // namespace

PanelController::PanelController(QWidget* window, QPointer<RadialController> diagram, QObject* parent)
    : QObject(parent)
    , window2Attach(window)
    , m_diagram(std::move(diagram))
    , m_showHint([] { return RateDialogDefaults::standard().showHintForSelectedItem(); })
    , m_forceShowHint([] { return RateDialogDefaults::standard().showRegularHint(); })
    , m_content(new QWidget)
{
    contentStackView = new QVBoxLayout(m_content);
    contentStackView->setContentsMargins(5, 7, 5, 7);
    contentStackView->setSpacing(2);
    mLabelPath = styledLabel(FigmaColor::text_10, Qt::AlignHCenter);
    contentStackView->addWidget(mLabelPath);
    auto* rows = new QGridLayout;
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setHorizontalSpacing(6);
    rows->setVerticalSpacing(0);
    captSize = styledLabel(FigmaColor::text_caption2__78percents_, Qt::AlignRight);
    mLabelSize = styledLabel(FigmaColor::text_main__100percents_, Qt::AlignLeft);
    captDate = styledLabel(FigmaColor::text_caption2__78percents_, Qt::AlignRight);
    captDate->setText(QStringLiteral("Modified:"));
    mLabelDate = styledLabel(FigmaColor::text_main__100percents_, Qt::AlignLeft);
    rows->addWidget(captSize, 0, 0);
    rows->addWidget(mLabelSize, 0, 1);
    rows->addWidget(captDate, 1, 0);
    rows->addWidget(mLabelDate, 1, 1);
    contentStackView->addLayout(rows);
    // The content needs a size before the bubble is built, since the bubble's constructor takes
    // its own frame from it. Without a window there is no bubble and the content stays parentless.
    m_content->resize(minimumWidth, emptyHeight);
    if (window2Attach)
        m_attachedWindow = new HintBubbleView(m_content, window2Attach);

    // Both notifications hide the panel. The observers are registered under this object, which is
    // how the destructor removes them together.
    platform::NotificationCenter& centre = platform::NotificationCenter::defaultCenter();
    centre.addObserver(
        QString(applicationIsDeactivatingNotification), this, [this](const auto&) { hidePanel(); });
    centre.addObserver(QString(closeHintPanelNotification), this, [this](const auto&) { hidePanel(); });
}

PanelController::~PanelController()
{
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    // The bubble holds the content; a window that went first took both with it. Otherwise
    // the bubble goes once the events under way are done.
    if (m_attachedWindow) {
        m_attachedWindow->hide();
        m_attachedWindow->deleteLater();
    } else if (!window2Attach) {
        // Reached with a live content only when no window was given at construction. If the window
        // was destroyed later, the pointer is already null and the delete does nothing.
        delete m_content.data();
    }
}

void PanelController::setSettings(std::function<bool()> showHint, std::function<bool()> forceShowHint)
{
    m_showHint = std::move(showHint);
    m_forceShowHint = std::move(forceShowHint);
}

void PanelController::setUnscannedItemsCount(std::function<std::int64_t()> count)
{
    m_unscannedItems = std::move(count);
}

void PanelController::setBounds(std::function<QRect()> bounds)
{
    m_bounds = std::move(bounds);
}

// The order of tests matters: a visible review window or a disabled hint setting hides the panel
// before the sector is looked at. An empty sector shows the general hint only if the second
// setting allows it, and otherwise hides the panel.
void PanelController::ShowToolTipforItem(const SectorItem& sector, QPoint screenPoint, float distance)
{
    RadialController* diagram = m_diagram;
    if (diagram) {
        if (auto collection = diagram->collection(); collection && collection->isReviewWindowVisible()) {
            hidePanel();
            return;
        }
    }
    if (!m_showHint || !m_showHint()) {
        hidePanel();
        return;
    }
    if (sector.isEmpty()) {
        if (m_forceShowHint && m_forceShowHint()) {
            // The position is stored before filling, because fill shows the panel and lays it out
            // from the stored point.
            setFrameTopLeftPoint(screenPoint, distance);
            fill(RadialHintText::noSelectedItem());
        } else {
            hidePanel();
        }
        return;
    }
    // Without a diagram or a count callback these fall back to 0, and the root passed below is
    // null.
    const std::int64_t unscannedSize = diagram ? diagram->scene().unscannedSize() : 0;
    const std::int64_t unscannedItems = m_unscannedItems ? m_unscannedItems() : 0;
    const std::optional<RadialHintText> text = RadialHintText::forSector(
        sector, diagram ? diagram->rootItem() : nullptr, unscannedSize, unscannedItems);
    if (text)
        fill(*text);
    // A visible bubble is laid out again here, so it ends at the new point even though fill has
    // just laid it out at the previous one.
    setFrameTopLeftPoint(screenPoint, distance);
    showPanel();
}

void PanelController::fill(const RadialHintText& text)
{
    setPathText(text.name, text.size, text.datePath, text.caption);
}

QPoint PanelController::inParent(QPoint screenPoint) const
{
    // Without a window the point passes through unconverted.
    return window2Attach ? window2Attach->mapFromGlobal(screenPoint) : screenPoint;
}

// Custom bounds are cut to the window's rectangle: 0 to 499 in a window 400 wide becomes 0 to 399.
// Missing or invalid bounds mean the whole window.
QRect PanelController::bubbleBounds() const
{
    QRect bounds = m_bounds ? m_bounds() : QRect();
    if (window2Attach)
        bounds = bounds.isValid() ? bounds & window2Attach->rect() : window2Attach->rect();
    return bounds;
}

void PanelController::showPanel()
{
    if (!m_attachedWindow || m_attachedWindow->isVisible())
        return;
    // Laid out while still hidden, so that the bubble does not appear first at its old place.
    layoutBubble();
    m_attachedWindow->show();
    m_attachedWindow->raise();
}

void PanelController::hidePanel()
{
    // The labels are children of the content, so once the window has taken it down they must not
    // be touched.
    if (!m_content)
        return;
    if (m_attachedWindow)
        m_attachedWindow->hide();
    m_name.clear();
    mLabelSize->clear();
    mLabelPath->clear();
    mLabelDate->clear();
}

// A hidden bubble only records the values; showPanel lays it out from them later.
void PanelController::setFrameTopLeftPoint(QPoint screenPoint, float distance)
{
    mPos = screenPoint;
    m_distance = distance;
    if (m_attachedWindow && m_attachedWindow->isVisible())
        layoutBubble();
}

void PanelController::setPathText(
    const QString& name, const QString& size, const QByteArray& fullPath, const QString& caption)
{
    // Showing comes first but leaves the labels untouched; the closing layoutBubble then fits the
    // bubble to the new texts.
    showPanel();
    if (!m_content)
        return;
    // The whole name is kept apart from the label, which holds the shortened form, so a later
    // layout with more room can show more of it.
    m_name = name;
    const QString date = fullPath.isEmpty()
        ? QString()
        : Utilmod::stringModifiedDateOfFilePath(fullPath, QLocale::ShortFormat);
    mLabelSize->setText(size);
    mLabelDate->setText(date);
    const bool sizeShown = !size.isEmpty();
    const bool dateShown = !date.isEmpty();
    captSize->setVisible(sizeShown);
    mLabelSize->setVisible(sizeShown);
    captDate->setVisible(dateShown);
    mLabelDate->setVisible(dateShown);
    // An empty caption leaves the previous one in place.
    if (!caption.isEmpty())
        captSize->setText(caption);
    layoutBubble();
}

void PanelController::layoutBubble()
{
    if (!m_attachedWindow)
        return;
    const QPoint anchor = inParent(mPos);
    const QRect bounds = bubbleBounds();
    // The stack's margins give the 10 points of width and 14 of height around its lines; the
    // name is cut at its tail where the bubble would leave the bounds.
    const QMargins stackMargins = contentStackView->contentsMargins();
    // At most half the diagram wide, so that a long name leaves the rings in view.
    const int widest = std::min(HintBubbleView::widestContent(anchor, m_distance, bounds),
        bounds.width() / 2 - HintBubbleView::chromeWidth);
    // With bounds 400 wide, anchor x 100 and distance 14, the side offers 276 and the half-width
    // limit 200 - 10 = 190, so the name gets 190 - 10 = 180. In narrow bounds minimumWidth wins,
    // leaving 149.
    const int room = std::max(widest, minimumWidth) - stackMargins.left() - stackMargins.right();
    mLabelPath->setText(mLabelPath->fontMetrics().elidedText(m_name, Qt::ElideRight, std::max(room, 0)));
    // Applies the changed texts and row visibility before the stack is measured.
    contentStackView->activate();
    const QSize stack = contentStackView->sizeHint();
    const int width = std::max(stack.width(), minimumWidth);
    // isHidden reports each label's own state; isVisible would be false for both while the bubble
    // itself is hidden.
    const bool noRows = mLabelSize->isHidden() && mLabelDate->isHidden();
    const int height = noRows ? emptyHeight : stack.height();
    if (m_content->size() != QSize(width, height)) {
        m_content->resize(width, height);
        m_attachedWindow->needUpdateSize();
    }
    // Placed last, since the side and the vertical centring depend on the frame size just set. It
    // runs even when the size is unchanged, because the anchor may have moved.
    m_attachedWindow->setPoint(anchor, m_distance, bounds);
}

bool PanelController::isShown() const
{
    return m_attachedWindow && m_attachedWindow->isVisible();
}

// Returns the text as displayed, which may be cut short with an ellipsis.
QString PanelController::nameText() const
{
    return mLabelPath->text();
}

QString PanelController::sizeText() const
{
    return mLabelSize->text();
}

QString PanelController::dateText() const
{
    return mLabelDate->text();
}

QString PanelController::sizeCaption() const
{
    return captSize->text();
}

// Answers for the row itself, so the result holds even while the bubble is hidden.
bool PanelController::sizeRowVisible() const
{
    return !mLabelSize->isHidden();
}

bool PanelController::dateRowVisible() const
{
    return !mLabelDate->isHidden();
}

HintBubbleView* PanelController::attachedWindow() const
{
    return m_attachedWindow;
}
