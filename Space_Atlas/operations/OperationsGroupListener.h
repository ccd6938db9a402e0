#pragma once

// Told when a group of the operations list is expanded or collapsed (the group's cell).
// Held weakly.
class OperationsGroupListener {
public:
    virtual ~OperationsGroupListener() = default;

    virtual void groupExpandedStateChanged() = 0;

protected:
    OperationsGroupListener() = default;
};
