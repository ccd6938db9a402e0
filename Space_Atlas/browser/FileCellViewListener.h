#pragma once

class FileCellView;

// Told when the user toggles the checkbox of a biggest-files row.
class FileCellViewListener {
public:
    virtual ~FileCellViewListener() = default;
    // `selected`: the box is now ticked.
    virtual void fileCellViewDidChangeSelection(FileCellView& cell, bool selected) = 0;

protected:
    FileCellViewListener() = default;
};
