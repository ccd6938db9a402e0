#pragma once

// The review and result sheet as its list model tells it of changes. Held weakly.
class OperationsListViewRepresentationListener {
public:
    virtual ~OperationsListViewRepresentationListener() = default;

    // The command's state or action changed.
    virtual void representationStateChanged() = 0;
    // The rows changed (after a run, or after the collection's content changed).
    virtual void representationItemsChanged() = 0;

protected:
    OperationsListViewRepresentationListener() = default;
};
