#pragma once

class VolumesTableView;

// Told once a selection change of the volume list has finished sliding into place.
class TableViewWithAnimateSelectionDelegate {
public:
    virtual ~TableViewWithAnimateSelectionDelegate() = default;
    virtual void onTableViewSelectionChanged(VolumesTableView& tableView) = 0;
};
