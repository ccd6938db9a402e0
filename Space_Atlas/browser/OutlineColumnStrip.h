#pragma once

#include <QList>
#include <QPointer>

#include <memory>

class OutlineColumnLinks;
class OutlineColumnsPreview;
class OutlineListController;
class QHBoxLayout;
class QScrollArea;
class QWidget;
class Scheduler;

// The row of columns of the column browser: browser columns side by side in a scroll area
// that scrolls only sideways, then the preview slot. It makes, places and drops the columns
// (the first one lives as long as the strip), knows which of them has the focus, and scrolls
// a column into view.
class OutlineColumnStrip {
public:
    // Fills `browser` with the scroll area; the first column is made at once.
    OutlineColumnStrip(QWidget& browser, Scheduler& scheduler, const OutlineColumnLinks& links);
    ~OutlineColumnStrip();

    QScrollArea& scrollView() const { return *m_scrollView; }
    OutlineColumnsPreview& preview() const { return *m_preview; }

    int count() const { return int(m_columns.size()); }
    const QList<QPointer<OutlineListController>>& columns() const { return m_columns; }
    OutlineListController* columnAt(int index) const;
    OutlineListController* rootColumn() const { return m_rootColumn; }
    // The rightmost column (the first one when the strip holds none).
    OutlineListController* lastColumn() const;
    // The column at `index`; past the end one more is added (the first column when empty).
    OutlineListController& ensureColumn(int index);
    // Takes away the columns from `index` on.
    void dropColumnsFrom(int index);

    // The first column from the left whose list has the keyboard focus.
    OutlineListController* activeColumn() const;
    // The column whose list is `list`, null when none is.
    OutlineListController* columnOfList(const QWidget* list) const;
    // Brings the column at `index` into view, with the slot right of it (or the preview).
    void scrollToColumn(int index);
    // The same once a double click can no longer follow the click that selected a row, so
    // the second click of a double click lands on the row the first one selected. A later
    // request replaces a waiting one.
    void scrollToColumnAfterClick(int index);

private:
    OutlineListController* makeColumn();
    void addColumn(OutlineListController& column);

    Scheduler& m_scheduler;
    const OutlineColumnLinks& m_links;
    QScrollArea* m_scrollView = nullptr;
    QWidget* m_documentView = nullptr;
    QHBoxLayout* m_stackView = nullptr;
    std::unique_ptr<OutlineColumnsPreview> m_preview;
    OutlineListController* m_rootColumn = nullptr;
    QList<QPointer<OutlineListController>> m_columns;
    // Counts the waiting scrolls; the waiting work holds it weakly, so it dies with the strip.
    std::shared_ptr<int> m_scrollRequest = std::make_shared<int>(0);
};
