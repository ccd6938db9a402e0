/*
 * Builds a one-column table above an add and a remove button, and answers clicks and drags without
 * changing the table's rows. The add button runs the chooser given at construction, or the
 * built-in file dialog when that is empty; the remove button only refreshes the table. A drag
 * carrying URLs switches to the copy cursor, and the leave or drop that ends the drag switches
 * back.
 */
#include "Space_Atlas/app/PreferencesSkipListView.h"

#include "Space_Atlas/app/SkipListPathRowView.h"

#include <QDragEnterEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMimeData>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Blocks in a modal dialog until the user answers; cancelling gives an empty list.
QStringList choosePaths(QWidget* parent)
{
    QFileDialog dialog(parent);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Add"));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

} // namespace

PreferencesSkipListView::PreferencesSkipListView(QWidget* parent, PathsChooser chooser)
    : QWidget(parent)
    , m_chooser(chooser ? std::move(chooser) : PathsChooser(&choosePaths))
    , m_addBtn(new QPushButton(QStringLiteral("+"), this))
    , m_removeBtn(new QPushButton(QStringLiteral("\u2212"), this))
    , m_tableView(new QTableView(this))
    , m_model(new QStandardItemModel(0, 1, this))
{
    m_tableView->setModel(m_model);
    // A view does not own its delegate, so the table is made the delegate's parent and frees it.
    m_tableView->setItemDelegate(new SkipListPathRowView(m_tableView));
    m_tableView->verticalHeader()->setDefaultSectionSize(SkipListPathRowView::rowHeight);
    m_tableView->verticalHeader()->hide();
    m_tableView->horizontalHeader()->hide();
    m_tableView->horizontalHeader()->setStretchLastSection(true);
    m_tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    setAcceptDrops(true);
    connect(m_addBtn, &QPushButton::clicked, this, &PreferencesSkipListView::onAddButtonPressed);
    connect(m_removeBtn, &QPushButton::clicked, this, &PreferencesSkipListView::onRemoveBtnPressed);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_addBtn);
    buttons->addWidget(m_removeBtn);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tableView, 1);
    layout->addLayout(buttons);
}

void PreferencesSkipListView::updateData()
{
    // Makes the view read its model afresh, which also clears the selection.
    m_tableView->reset();
}

void PreferencesSkipListView::onAddButtonPressed()
{
    // The list keeps nothing: the chosen paths go no further.
    m_chooser(this);
}

void PreferencesSkipListView::onRemoveBtnPressed()
{
    // There is never a row to remove.
    updateData();
}

void PreferencesSkipListView::dragEnterEvent(QDragEnterEvent* event)
{
    // Returning without accepting refuses the drag: dragged plain text, for example, keeps the
    // normal cursor and is never dropped here.
    if (!event->mimeData()->hasUrls())
        return;
    setCursor(Qt::DragCopyCursor);
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void PreferencesSkipListView::dragLeaveEvent(QDragLeaveEvent* event)
{
    setCursor(Qt::ArrowCursor);
    event->accept();
}

void PreferencesSkipListView::dropEvent(QDropEvent* event)
{
    setCursor(Qt::ArrowCursor);
    // Like the add button's paths, the dropped ones go no further.
    event->acceptProposedAction();
}
