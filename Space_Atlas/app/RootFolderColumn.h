#pragma once

#include "Space_Atlas/browser/FolderOutlineView.h"
#include "Space_Atlas/browser/ListProxyOutline.h"
#include "Space_Atlas/browser/OverviewOutlineBrowser.h"

#include <QPointer>

#include <memory>

class FolderContentModel;

// The lower pane's folder list of the diagram's root: one column of the root's children,
// biggest first, refreshed each time the root is given again. It answers the overview and
// the active-list proxy like a column browser of one column.
class RootFolderColumn : public OverviewOutlineBrowser, public ListProxyOutline {
public:
    RootFolderColumn();
    ~RootFolderColumn() override;

    FolderOutlineView* outlineView() const { return m_view; }

    // OverviewOutlineBrowser.
    QWidget* view() override;
    void setWithRoot(FolderSystemItem* root, const std::shared_ptr<VolumeStateObject>& state) override;
    void restoreActiveColumnWithMakeActive(bool makeActive) override;
    bool isFirstResponder() const override;
    void setProposeRootBlock(std::function<void(FileSystemItem* item)> block) override;

    // ListProxyOutline.
    void setListProxyController(const std::weak_ptr<ListProxyController>& proxy) override;
    void reload(bool saveSelection) override;
    void reloadAllColumns() override { reload(true); }
    std::optional<std::vector<ItemRef>> activeColumnSelectedItemsForCollection() const override;
    bool rootHasRows() const override;
    int numberOfColumns() const override { return 1; }
    bool firstColumnHasSelection() const override;

private:
    QPointer<FolderOutlineView> m_view;
    FolderContentModel* m_model;
    ItemRef m_root;
    std::weak_ptr<ListProxyController> m_proxy;
    std::function<void(FileSystemItem* item)> m_proposeRoot;
};
