#pragma once

// Told when the numbers of a selection source change. Held weakly.
class SelectionInfoListener {
public:
    virtual ~SelectionInfoListener() = default;

    virtual void onSelectionInfoChanged() = 0;

protected:
    SelectionInfoListener() = default;
};
