#pragma once

// The one place the diagram, the collection and the scan controller reach the visible list
// through; a list tells it when its rows or selection changed.
class ActiveListProxy {
public:
    virtual ~ActiveListProxy() = default;
    virtual void tableViewSelectionDidChange() = 0;

protected:
    ActiveListProxy() = default;
};
