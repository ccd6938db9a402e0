#pragma once

// The owner of a biggest-files list, told when a walk changes the list it shows.
class BiggestFilesListListener {
public:
    virtual ~BiggestFilesListListener() = default;
    // Whether the list's table is in a window: a walk's refreshes wait until it is.
    virtual bool biggestFilesListIsShown() const = 0;
    // The walk is about to change its list: the selection to keep across the change is
    // noted now, while the rows still read as the table shows them.
    virtual void biggestFilesListWillChange() = 0;
    // The walk's list, which is the one shown, changed since the last refresh.
    virtual void biggestFilesListDidChange() = 0;
    // The walk ended; the list shown stays.
    virtual void biggestFilesListDidStopScanning() = 0;
};
