#pragma once

#include "Space_Atlas/browser/OutlineFileCellView.h"
#include "Space_Atlas/browser/OutlineListRowView.h"

#include "Space_Atlas/browser/ListCellButtonTracker.h"

#include <QStyledItemDelegate>

#include <functional>
#include <memory>

class OutlineListItem;

// Paints the rows of a browser column: each row's background, selection and separator
// (OutlineListRowView), then its cell (OutlineFileCellView), every row 31 points high.
// Presses on a cell's checkbox or information button are the cell's and never change the
// selection.
class OutlineListCellDelegate : public QStyledItemDelegate {
public:
    // Sets the row's mode and background for a row and answers whether its column is
    // available for it. Without one: every row is common, even rows have the background,
    // and all are available.
    using RowConfigurator = std::function<bool(
        int row, const std::shared_ptr<OutlineListItem>& item, OutlineListRowView& rowView)>;
    using InfoPopoverPresenter
        = std::function<void(const SelectionInfoButton::Popover& popover, QRect anchor)>;

    explicit OutlineListCellDelegate(QObject* parent = nullptr);

    OutlineFileCellView& cell() { return m_cell; }
    void setRowConfigurator(RowConfigurator configurator) { m_rowConfigurator = std::move(configurator); }
    void setInfoPopoverPresenter(InfoPopoverPresenter presenter)
    {
        m_infoPopoverPresenter = std::move(presenter);
    }

    void paint(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
        const QModelIndex& index) override;

private:
    // Configures the row view and the reused cell for a row.
    void configureRow(const QModelIndex& index, bool selected) const;

    RowConfigurator m_rowConfigurator;
    InfoPopoverPresenter m_infoPopoverPresenter;
    ListCellButtonTracker m_buttonTracker;
    mutable OutlineListRowView m_rowView;
    mutable OutlineFileCellView m_cell;
};
