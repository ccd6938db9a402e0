#pragma once

// Told when the choose-folder row of the volume list was pressed.
class VolumesChooseFolderCellViewListener {
public:
    virtual ~VolumesChooseFolderCellViewListener() = default;
    virtual void onChooseFolderPressed() = 0;
};
