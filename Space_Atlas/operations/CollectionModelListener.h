#pragma once

// What the Selected list tells the collection's other roles. Held weakly.
class CollectionModelListener {
public:
    virtual ~CollectionModelListener() = default;

    // Entries came or went: the count, the size and the buttons follow.
    virtual void collectionItemsChanged() = 0;
    // The list was emptied or filtered as a whole: the items of an open command follow.
    virtual void collectionSelectionChanged() = 0;

protected:
    CollectionModelListener() = default;
};
