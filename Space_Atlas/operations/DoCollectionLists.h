#pragma once

// The column browser and the biggest-files list as the collection reloads them after a
// change. Held weakly.
class DoCollectionLists {
public:
    virtual ~DoCollectionLists() = default;

    virtual void reloadWithSaveSelection(bool saveSelection) = 0;
    // Reloads every column and the biggest-files list, keeping the selection.
    virtual void updateContent() = 0;

protected:
    DoCollectionLists() = default;
};
