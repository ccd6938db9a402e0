/*
 * Turns Qt's drag events into dragging steps and passes them to the collection, held weakly and
 * locked for the length of a call. Two pieces of state link the events. m_answer keeps the action
 * settled on entry, which the move and drop events then reuse without asking the collection again.
 * m_isEntered is the hover that paintEvent reads to choose the gradient, and it changes through
 * setEntered, which also schedules the repaint.
 */
#include "Space_Atlas/operations/CollectionDropView.h"

#include "Space_Atlas/operations/CollectionProtocol.h"
#include "Space_Atlas/operations/SafeDropAction.h"
#include "Space_Atlas/scan/ItemPathsPasteboard.h"
#include "Space_Atlas/textkit/FigmaGradients.h"
#include "Space_Atlas/textkit/TextStyleApplierGenerator.h"
#include "Space_Atlas/texts/DoCollectionControllerLocalizable.h"
#include "VLCommonCocoaControls/AttributedTextLabel.h"

#include <QDropEvent>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr double cornerRadius = 4.0;

bool carriesDraggedType(const QMimeData& data)
{
    // One known format is enough, whatever else the drag carries.
    for (const QString& type : CollectionDropView::draggedTypes()) {
        if (data.hasFormat(type))
            return true;
    }
    return false;
}

} // namespace

CollectionDropView::CollectionDropView(QWidget* parent)
    : QWidget(parent)
    , m_titleLabel(new AttributedTextLabel(this))
{
    setAcceptDrops(true);
    const auto style = TextStyleApplierGenerator::generate(FigmaColor::text_main__100percents_,
        *FigmaTextStyle::fromRawValue(32), 0.0f, TextStyleApplierGenerator::TextAlignment::Left);
    m_titleLabel->setAttributedStringValue(
        style->attributedString(style->escapedText(DoCollectionControllerLocalizable::dndAreaTitle())));
    m_titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QHBoxLayout(this);
    layout->addStretch();
    layout->addWidget(m_titleLabel, 0, Qt::AlignVCenter);
    layout->addStretch();
}

const QStringList& CollectionDropView::draggedTypes()
{
    static const QStringList types { QStringLiteral("text/uri-list"),
        QLatin1String(ItemPathsPasteboard::itemDataType) };
    return types;
}

Qt::DropAction CollectionDropView::draggingEntered(const QMimeData& data)
{
    // The locked pointer keeps the collection alive until the call returns. With no collection the
    // area refuses before the hover is set.
    const std::shared_ptr<CollectionProtocol> collection = controller();
    if (!collection)
        return Qt::IgnoreAction;
    const Qt::DropAction answer = collection->draggingEntered(data);
    // The area shows the hover even for a drag the collection refuses.
    setEntered(true);
    return answer;
}

void CollectionDropView::draggingExited()
{
    if (const std::shared_ptr<CollectionProtocol> collection = controller())
        collection->draggingExited();
    setEntered(false);
}

void CollectionDropView::draggingEnded()
{
    setEntered(false);
}

bool CollectionDropView::performDragOperation(const QMimeData& data)
{
    const std::shared_ptr<CollectionProtocol> collection = controller();
    if (!collection)
        return false;
    const bool taken = collection->performDragOperation(data);
    setEntered(false);
    return taken;
}

void CollectionDropView::setEntered(bool entered)
{
    m_isEntered = entered;
    update();
}

void CollectionDropView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The one-pixel pen is centred on the path, so the half-pixel inset keeps the frame inside the
    // widget: at a width of 100 the path runs from 0.5 to 99.5 and the stroke covers 0 to 100.
    const QRectF bounds = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(bounds, cornerRadius, cornerRadius);
    QLinearGradient gradient(bounds.topLeft(), bounds.topRight());
    gradient.setStops(m_isEntered ? FigmaGradients::figmaGradient4() : FigmaGradients::figmaGradient5());
    painter.fillPath(path, gradient);
    QPen pen(FigmaColor(FigmaColor::light_2__32percents_).color(), 1.0);
    // Dash lengths count in pen widths, so a pen of width 1 gives dashes and gaps of 6 pixels.
    pen.setDashPattern({ 6.0, 6.0 });
    pen.setDashOffset(0);
    painter.strokePath(path, pen);
}

void CollectionDropView::dragEnterEvent(QDragEnterEvent* event)
{
    // Reset first, so that a drag refused below can't be dropped on the answer of an earlier one.
    m_answer = Qt::IgnoreAction;
    if (!carriesDraggedType(*event->mimeData()))
        return event->ignore();
    const Qt::DropAction answer = draggingEntered(*event->mimeData());
    // The collection's answer counts only as yes or no here. The action itself is what
    // safeDropAction picks from those the drag's source allows, and if that is IgnoreAction the
    // drag is refused as well.
    const Qt::DropAction action
        = answer == Qt::IgnoreAction ? Qt::IgnoreAction : safeDropAction(event->possibleActions());
    m_answer = action;
    if (action == Qt::IgnoreAction) {
        // Stay the drag's target so that leaving it clears the hover.
        event->setDropAction(Qt::IgnoreAction);
        event->accept();
        return;
    }
    event->setDropAction(action);
    event->accept();
}

void CollectionDropView::dragMoveEvent(QDragMoveEvent* event)
{
    if (m_answer == Qt::IgnoreAction) {
        event->ignore();
        return;
    }
    // Each move event carries its own action, so the one settled on entry is set again.
    event->setDropAction(m_answer);
    event->accept();
}

void CollectionDropView::dragLeaveEvent(QDragLeaveEvent*)
{
    draggingExited();
}

void CollectionDropView::dropEvent(QDropEvent* event)
{
    const Qt::DropAction action = m_answer;
    m_answer = Qt::IgnoreAction;
    // The order matters: a drag refused on entry stops at the first test, and its data doesn't
    // reach the collection.
    if (action == Qt::IgnoreAction || !performDragOperation(*event->mimeData())) {
        // Needed for the two ways here that skip the reset in performDragOperation: a refused
        // action and a missing collection.
        setEntered(false);
        event->ignore();
        return;
    }
    event->setDropAction(action);
    event->accept();
}
