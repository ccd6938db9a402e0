#pragma once

#include "Space_Atlas/browser/FileCellView.h"
#include "Space_Atlas/browser/OutlineListRowView.h"

#include "Space_Atlas/browser/ListCellButtonTracker.h"

#include <QStyledItemDelegate>

#include <functional>

Q_DECLARE_METATYPE(ItemRef)

// Paints the rows of the biggest-files list, 43 points high: the row look (background on
// even rows, selection, separator), then the file cell of the item in the model's
// itemRole. Presses on the checkbox or the information button are the cell's and never
// change the selection.
class FileCellDelegate : public QStyledItemDelegate {
public:
    static constexpr int itemRole = Qt::UserRole + 1;
    using InfoPopoverPresenter
        = std::function<void(const SelectionInfoButton::Popover& popover, QRect anchor)>;

    explicit FileCellDelegate(QObject* parent = nullptr);

    FileCellView& cell() { return m_cell; }
    // While the list shows the root being scanned, checkboxes are disabled.
    void setScanning(bool scanning) { m_isScanning = scanning; }
    void setInfoPopoverPresenter(InfoPopoverPresenter presenter)
    {
        m_infoPopoverPresenter = std::move(presenter);
    }

    void paint(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
        const QModelIndex& index) override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
        const QModelIndex& index) override;

private:
    void configureRow(const QModelIndex& index) const;

    InfoPopoverPresenter m_infoPopoverPresenter;
    ListCellButtonTracker m_buttonTracker;
    bool m_isScanning = false;
    mutable OutlineListRowView m_rowView;
    mutable FileCellView m_cell;
};
