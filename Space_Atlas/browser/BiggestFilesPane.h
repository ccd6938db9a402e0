#pragma once

#include "Space_Atlas/browser/TableViewSelectionOrderSaver.h"
#include "foundation/WeakReference.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class BiggestFilesList;
class BiggestFilesModel;
class BiggestTableView;
class FileCellDelegate;
class ListsCollection;
class PreviewViewController;
class QBoxLayout;
class QLabel;

// The biggest-files list on screen: the table of rows with a label centred over it while
// the list is empty, and the preview of the selected files beside the table when the pane
// has room for both, else under it, or hidden when the rows would lose their room. The
// view belongs to the pane and goes with it. Main thread only.
class BiggestFilesPane : public QObject {
public:
    static constexpr int rowHeight = 43;
    // The table is as wide as a browser column; the preview shows beside it when the pane
    // has room for both, else under it at least this high, while this many rows still show.
    static constexpr int tableWidth = 257;
    static constexpr int stackedPreviewHeight = 257;
    static constexpr int rowsBesidePreview = 5;

    // `list`: the rows shown; it outlives the pane.
    explicit BiggestFilesPane(const BiggestFilesList& list, QObject* parent = nullptr);
    ~BiggestFilesPane() override;

    QWidget* view() const { return m_view; }
    BiggestTableView* tableView() const { return m_tableView; }
    BiggestFilesModel& model() const { return *m_model; }
    FileCellDelegate& cells() const { return *m_cellDelegate; }
    QLabel* emptyLabel() const { return m_emptyLabel; }
    QWidget* previewContainer() const { return m_previewContainer; }
    // The preview of the selected files, made when the list first has a selection to show.
    PreviewViewController* previewVC() const { return m_previewVC; }
    // The rows of the selection, most recent first, for the preview.
    const QList<int>& selectionOrder() const { return m_selectionStateSaver.indexesForPreview(); }
    // Whether the view lies in a window's view tree.
    bool isInstalled() const { return m_view && m_view->parentWidget(); }

    // The selection rules the cells show (checkbox or lock).
    void setSelectionRules(std::optional<WeakReference<ListsCollection>> rules);
    // The rows' information buttons explain in a popover why a row cannot be ticked; for a
    // hidden file it offers `showGeneralPreferences`.
    void setShowGeneralPreferences(std::function<void()> showGeneralPreferences);

    QList<int> selectedRows() const;
    void selectRows(const QList<int>& rows);
    bool hasSelection() const;
    // The window's focus, which stays on the table while a menu is open over it.
    bool isFirstResponder() const;
    // The table reads the list again, with nothing selected; `scanning`: the rows are the
    // walk's own, whose checkboxes are disabled.
    void reloadRows(bool scanning);
    void setScanning(bool scanning);
    // Redraws the rows as they stand.
    void redraw();
    void showEmptyLabel(const QString& text);
    // Shows the selected files, most recently selected first, or hides the preview.
    void updatePreview();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Lays the preview out for the view's size, then hides it or shows it again.
    void placePreview();
    void layOutPreview();

    const BiggestFilesList& m_list;
    TableViewSelectionOrderSaver m_selectionStateSaver;
    QPointer<QWidget> m_view;
    QBoxLayout* m_viewLayout = nullptr;
    QWidget* m_tableHolder = nullptr;
    BiggestTableView* m_tableView = nullptr;
    BiggestFilesModel* m_model = nullptr;
    FileCellDelegate* m_cellDelegate = nullptr;
    QLabel* m_emptyLabel = nullptr;
    QWidget* m_previewContainer = nullptr;
    PreviewViewController* m_previewVC = nullptr;
    // Whether the pane has room for the preview with the rows.
    bool m_previewFits = true;
};
