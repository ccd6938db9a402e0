#pragma once

#include "foundation/WeakReference.h"

#include <QObject>

#include <memory>
#include <optional>

class ListsDiagram;
class OutlineListController;
class OutlineListControllerDelegate;
class OutlineListItem;
class OutlineListRows;
class OutlineListSelection;
class Scheduler;

// What the user asks of a browser column's rows: opening a folder (a double click or the
// context menu), quick look, the main menu's file commands, and leaving the column for the
// volume list. The diagram and the scan controller carry them out.
class OutlineListCommands : public QObject {
public:
    // A double action within this time of the last accepted one is ignored.
    static constexpr qint64 doubleActionIntervalMilliseconds = 1000;

    // Main-menu file commands.
    enum MainMenuAction { revealInFileManager = 0, quickLook = 1, getInfo = 2 };

    OutlineListCommands(OutlineListController& column, OutlineListRows& rows, OutlineListSelection& selection,
        Scheduler& scheduler, QObject* parent = nullptr);

    void setDelegate(std::optional<WeakReference<OutlineListControllerDelegate>> delegate);
    void setDiagram(std::weak_ptr<ListsDiagram> diagram);

    // Opens the folder of a row in the diagram (not while the selected volume is scanned).
    void performDoubleActionForSelectedItem(int clickedRow);
    void performDoubleAction(const std::shared_ptr<OutlineListItem>& row);
    bool canPerformMainMenuAction(int action) const;
    void performMainMenuAction(int action);
    // Quick look of the current row when it is selected.
    void quickLookCurrentRow();
    void moveFocusToMenu();

private:
    std::shared_ptr<ListsDiagram> diagram() const;

    OutlineListController& m_column;
    OutlineListRows& m_rows;
    OutlineListSelection& m_selection;
    Scheduler& m_scheduler;
    std::optional<WeakReference<OutlineListControllerDelegate>> m_delegate;
    std::weak_ptr<ListsDiagram> m_diagram;
    qint64 m_doubleActionTime;
};
