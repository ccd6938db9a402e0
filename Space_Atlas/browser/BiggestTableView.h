#pragma once

#include "Space_Atlas/browser/FilesTableView.h"
#include "Space_Atlas/browser/HighlightedRowChangesListener.h"

// The table of the biggest-files list: key presses go to its listener first; without a
// listener they are ignored.
class BiggestTableView : public FilesTableView {
public:
    using FilesTableView::FilesTableView;

    void setListener(std::optional<WeakReference<HighlightedRowChangesListener>> listener)
    {
        m_listener = std::move(listener);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::optional<WeakReference<HighlightedRowChangesListener>> m_listener;
};
