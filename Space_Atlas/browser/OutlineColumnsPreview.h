#pragma once

#include "Space_Atlas/scan/FileSystemItem.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class OutlineListController;
class QBoxLayout;
class QScrollArea;

// The preview column at the right end of the column browser: a slot in the row of columns
// that a preview widget fills, shown with the selected items of the last column (a single
// folder gets a column of its own instead). Beside the first column alone it takes the rest
// of the pane; otherwise it is as wide as a column.
class OutlineColumnsPreview {
public:
    static constexpr int previewFixedWidth = 257;

    using PreviewConfigurator = std::function<void(const std::vector<ItemRef>& items)>;

    // Puts an empty slot into `stack` (the row of columns inside `scrollView`).
    OutlineColumnsPreview(QBoxLayout& stack, QScrollArea& scrollView);

    // The slot's widget (the row of columns takes it over) and what shows items in it.
    void setPreviewView(QWidget* view, PreviewConfigurator configure);
    QWidget* previewView() const { return m_previewView; }
    bool isPreviewShown() const;

    // The items a column's selection previews: none for a single folder.
    static std::vector<ItemRef> previewItems(OutlineListController& lastColumn);
    static std::vector<ItemRef> previewItems(const std::vector<ItemRef>& selected);
    // Shows `items` (none: hides the slot); `fillsRest` while the first column is alone.
    void showPreview(const std::vector<ItemRef>& items, bool fillsRest);
    void hidePreview();
    // The slot's width for the scroll area's current width.
    void updatePreviewWidth();

private:
    QBoxLayout& m_stack;
    QScrollArea& m_scrollView;
    QPointer<QWidget> m_previewView;
    PreviewConfigurator m_configurePreview;
    bool m_previewFillsRest = false;
};
