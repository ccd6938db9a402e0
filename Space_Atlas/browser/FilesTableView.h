#pragma once

#include "Space_Atlas/browser/FTViewControllerProtocol.h"
#include "foundation/WeakReference.h"

#include <QTableView>

#include <optional>

// A table of one column of painted cells that frames the row under the pointer and tells
// its controller about it. It paints no background and no selection of its own: its cells
// do. Superclass of the biggest-files table.
class FilesTableView : public QTableView {
    Q_OBJECT
public:
    explicit FilesTableView(QWidget* parent = nullptr);

    void setFTController(std::optional<WeakReference<FTViewControllerProtocol>> controller)
    {
        m_FTController = std::move(controller);
    }

    int getHilitedRow() const { return m_mnHilited; }
    // Stores the row, tells the controller and redraws; answers the previous row.
    int hiliteRow(int row);
    void clearHilite() { hiliteRow(-1); }

protected:
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void hiliteRowAtPointer(QPoint viewportPosition);

    std::optional<WeakReference<FTViewControllerProtocol>> m_FTController;
    int m_mnHilited = -1;
};
