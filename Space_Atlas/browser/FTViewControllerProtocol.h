#pragma once

class FilesTableView;

// The list controller behind a FilesTableView: told when the hovered row changes, and
// asked about the items of rows.
class FTViewControllerProtocol {
public:
    virtual ~FTViewControllerProtocol() = default;

    virtual void setHiliteOnRadial(FilesTableView& table) = 0;
    virtual bool isCollectedItem(int row) const = 0;
    virtual bool isHiddenOrTrashed(int row) const = 0;
    virtual bool availableForDrag(int row) const = 0;

protected:
    FTViewControllerProtocol() = default;
};
