#pragma once

#include <QString>

class RemoveListViewController;

// What the review sheet's content asks of its presenter. Held weakly (the presenter owns the
// content).
class RemoveListViewControllerDelegate {
public:
    virtual ~RemoveListViewControllerDelegate() = default;

    // The close button, or the main button after a run without failures.
    virtual void removeListViewControllerDidPressClose(RemoveListViewController& controller) = 0;
    // The main button: Remove, Move to Folder..., Copy to Folder... or Retry.
    virtual void removeListViewControllerDidPressMainButton(RemoveListViewController& controller) = 0;
    virtual void removeListViewControllerWantsQuickLookFor(
        RemoveListViewController& controller, const QByteArray& path)
        = 0;

protected:
    RemoveListViewControllerDelegate() = default;
};
