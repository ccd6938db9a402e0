#pragma once

#include "Space_Atlas/controls/Popover.h"
#include "Space_Atlas/operations/OperationResult.h"

#include <QPointer>
#include <QStyledItemDelegate>

#include <functional>
#include <memory>

class ObservableBoolean;
class OperationDisplayItem;
class OperationsGroup;
class OperationsOutlineModel;

// Paints the review sheet's rows and answers their clicks. An item row: a rounded panel
// with the checkbox that keeps the item in the command, the item's icon, name, folder and
// size, and the status image of its result, which explains a failure or a warning in a
// popover. A group row: a panel rounded at the top with its arrow and title. The checkbox
// is disabled while the sheet's processing flag is on and hidden after a success.
// Main thread only.
class OperationItemDelegate : public QStyledItemDelegate {
public:
    static constexpr int itemRowHeight = 68;
    static constexpr int groupRowHeight = 44;

    explicit OperationItemDelegate(OperationsOutlineModel& model, QObject* parent = nullptr);

    void setProcessing(std::shared_ptr<ObservableBoolean> isProcessing)
    {
        m_isProcessing = std::move(isProcessing);
    }
    bool isProcessing() const;
    // Told with the group whose arrow was pressed (the sheet).
    void setGroupArrowHandler(std::function<void(const std::shared_ptr<OperationsGroup>&)> handler)
    {
        m_groupArrowHandler = std::move(handler);
    }
    // The popover of the last status image pressed, while it is shown.
    Popover* popover() const { return m_popover; }

    // Where the parts of a row lie within the row's rectangle.
    static QRect checkboxRect(const QRect& row);
    static QRect iconRect(const QRect& row);
    static QRect statusRect(const QRect& row);
    static QRect arrowRect(const QRect& row);
    // The named status image of a result; empty for an item not processed yet.
    static QString statusImageName(const OperationResult& result);
    // Whether the row's checkbox shows and takes clicks.
    bool checkboxShown(const OperationDisplayItem& item) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
        const QModelIndex& index) override;

private:
    void paintItem(QPainter* painter, const QStyleOptionViewItem& option, const OperationDisplayItem& item) const;
    void paintGroup(QPainter* painter, const QStyleOptionViewItem& option, const OperationsGroup& group) const;
    void showStatusPopover(const OperationDisplayItem& item, QWidget* anchor, const QRect& rect);

    OperationsOutlineModel& m_model;
    std::shared_ptr<ObservableBoolean> m_isProcessing;
    std::function<void(const std::shared_ptr<OperationsGroup>&)> m_groupArrowHandler;
    QPointer<Popover> m_popover;
    const OperationDisplayItem* m_popoverItem = nullptr;
};
