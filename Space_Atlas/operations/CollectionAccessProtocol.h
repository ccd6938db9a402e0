#pragma once

class FileSystemItem;

// What the items of a command ask of the list of selected items: a row's checkbox adds its
// tree item to the list or takes it out.
class CollectionAccessProtocol {
public:
    virtual ~CollectionAccessProtocol() = default;
    virtual void setSelected(bool selected, FileSystemItem* item) = 0;
};
