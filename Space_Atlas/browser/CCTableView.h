#pragma once

#include <QMenu>
#include <QPointer>
#include <QTableView>

// A table that paints its selected rows itself (a filled, outlined box under the cells) and
// selects the row under a right click before showing its menu.
class CCTableView : public QTableView {
public:
    // Answered by the model: the row is a section header (no menu on it).
    static constexpr int groupRowRole = Qt::UserRole + 2;

    explicit CCTableView(QWidget* parent = nullptr);

    void setTableMenu(QMenu* menu) { m_tableMenu = menu; }
    // The menu of a right click at a viewport position, after selecting its row alone when
    // it was not selected; none on a group row.
    QMenu* menuForEvent(QPoint viewportPosition);

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool isGroupRow(int row) const;

    QPointer<QMenu> m_tableMenu;
};
