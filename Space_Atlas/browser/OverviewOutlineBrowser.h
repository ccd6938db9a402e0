#pragma once

#include <functional>
#include <memory>

class FileSystemItem;
class FolderSystemItem;
class QWidget;
class VolumeStateObject;

// What the overview asks of the column browser it shows in the lower pane. The browser
// implements it; the overview holds it.
class OverviewOutlineBrowser {
public:
    virtual ~OverviewOutlineBrowser() = default;

    virtual QWidget* view() = 0;
    // Shows the root's columns as its browsing state last left them.
    virtual void setWithRoot(FolderSystemItem* root, const std::shared_ptr<VolumeStateObject>& state) = 0;
    // Selects the saved active column again; `makeActive`: it also takes the keyboard focus.
    virtual void restoreActiveColumnWithMakeActive(bool makeActive) = 0;
    // A progress step of the scan of `root` (the diagram's root folder): the columns list
    // what the walk has found so far.
    virtual void updateDuringTheScanWithItem(FileSystemItem* root) = 0;
    // One of its columns has the keyboard focus.
    virtual bool isFirstResponder() const = 0;
    // Called with a folder the user wants as the diagram's root.
    virtual void setProposeRootBlock(std::function<void(FileSystemItem* item)> block) = 0;

protected:
    OverviewOutlineBrowser() = default;
};
