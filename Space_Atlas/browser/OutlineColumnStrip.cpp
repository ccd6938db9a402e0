#include "Space_Atlas/browser/OutlineColumnStrip.h"

#include "Space_Atlas/browser/FolderOutlineView.h"
#include "Space_Atlas/browser/OutlineColumnLinks.h"
#include "Space_Atlas/browser/OutlineColumnsPreview.h"
#include "Space_Atlas/browser/OutlineListController.h"
#include "Space_Atlas/controls/CustomScroller.h"
#include "foundation/Scheduler.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

OutlineColumnStrip::OutlineColumnStrip(
    QWidget& browser, Scheduler& scheduler, const OutlineColumnLinks& links)
    : m_scheduler(scheduler)
    , m_links(links)
{
    auto* layout = new QHBoxLayout(&browser);
    layout->setContentsMargins(0, 0, 0, 0);
    m_scrollView = new QScrollArea(&browser);
    m_scrollView->setFrameShape(QFrame::NoFrame);
    m_scrollView->setWidgetResizable(true);
    m_scrollView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    CustomScroller::installOn(*m_scrollView);
    m_scrollView->viewport()->setAutoFillBackground(false);
    layout->addWidget(m_scrollView);

    // The document view takes the scroll view's height, so the browser scrolls only sideways:
    // a column that asks for more height gets the pane's height, and the preview scrolls in
    // its own slot, rather than making the row taller than the pane.
    m_documentView = new QWidget;
    m_documentView->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    m_stackView = new QHBoxLayout(m_documentView);
    m_stackView->setContentsMargins(0, 0, 0, 0);
    m_stackView->setSpacing(0);
    m_scrollView->setWidget(m_documentView);
    // Set after setWidget, which turns the fill on: the panel behind shows through the columns.
    m_documentView->setAutoFillBackground(false);

    m_preview = std::make_unique<OutlineColumnsPreview>(*m_stackView, *m_scrollView);

    m_rootColumn = makeColumn();
    m_columns.append(m_rootColumn);
    addColumn(*m_rootColumn);
}

OutlineColumnStrip::~OutlineColumnStrip() = default;

OutlineListController* OutlineColumnStrip::columnAt(int index) const
{
    return index >= 0 && index < m_columns.size() ? m_columns[index].data() : nullptr;
}

OutlineListController* OutlineColumnStrip::lastColumn() const
{
    OutlineListController* last = m_columns.isEmpty() ? nullptr : m_columns.back().data();
    return last ? last : m_rootColumn;
}

OutlineListController& OutlineColumnStrip::ensureColumn(int index)
{
    if (OutlineListController* column = columnAt(index))
        return *column;
    OutlineListController* column = index == 0 ? m_rootColumn : makeColumn();
    m_columns.append(column);
    addColumn(*column);
    return *column;
}

OutlineListController* OutlineColumnStrip::makeColumn()
{
    auto* column = new OutlineListController(m_scheduler, m_documentView);
    m_links.prepareColumn(*column);
    column->setHorizontalScrollTarget(m_scrollView->viewport());
    return column;
}

void OutlineColumnStrip::addColumn(OutlineListController& column)
{
    m_links.joinColumn(column);
    // Just before the preview column.
    m_stackView->insertWidget(std::max(0, m_stackView->indexOf(m_preview->previewView())), &column);
    column.setFixedWidth(OutlineListController::columnWidth);
    column.setVisible(true);
}

void OutlineColumnStrip::dropColumnsFrom(int index)
{
    while (m_columns.size() > std::max(0, index)) {
        QPointer<OutlineListController> column = m_columns.takeLast();
        if (!column)
            continue;
        m_stackView->removeWidget(column);
        column->hide();
        // The first column lives as long as the strip.
        if (column != m_rootColumn)
            column->deleteLater();
    }
    if (!m_columns.isEmpty() && m_columns.back())
        m_columns.back()->setNextColumn(nullptr);
}

OutlineListController* OutlineColumnStrip::activeColumn() const
{
    for (const auto& column : m_columns) {
        if (column && column->isFirstResponder())
            return column;
    }
    return nullptr;
}

OutlineListController* OutlineColumnStrip::columnOfList(const QWidget* list) const
{
    for (const auto& column : m_columns) {
        if (column && &column->outlineView() == list)
            return column;
    }
    return nullptr;
}

void OutlineColumnStrip::scrollToColumn(int index)
{
    OutlineListController* column = columnAt(index);
    if (!column)
        return;
    // The new columns and the preview lay out now, and the scroll area takes the document's
    // new width at once: its own update would come in a later turn, after this scroll.
    m_documentView->layout()->activate();
    QEvent layoutRequest(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(m_scrollView, &layoutRequest);
    OutlineListController* last = m_columns.back() ? m_columns.back().data() : m_rootColumn;
    QRect frame = column->geometry();
    if (m_preview->isPreviewShown() && column == last)
        frame = m_preview->previewView()->geometry();
    // With several columns the slot right of the column (its next column) comes into view.
    else if (m_columns.size() >= 2)
        frame.translate(frame.width(), 0);
    // Only sideways: the row of columns keeps its top in view.
    QScrollBar& bar = *m_scrollView->horizontalScrollBar();
    const int visibleWidth = m_scrollView->viewport()->width();
    if (frame.left() < bar.value())
        bar.setValue(frame.left());
    else if (frame.left() + frame.width() > bar.value() + visibleWidth)
        bar.setValue(frame.left() + frame.width() - visibleWidth);
}

void OutlineColumnStrip::scrollToColumnAfterClick(int index)
{
    const int request = ++*m_scrollRequest;
    m_scheduler.after(QApplication::doubleClickInterval(),
        [this, index, request, token = std::weak_ptr<int>(m_scrollRequest)] {
            const std::shared_ptr<int> current = token.lock();
            if (current && *current == request)
                scrollToColumn(index);
        });
}
