#pragma once

#include <QPoint>

class SectorItem;

// The hint bubble beside the pointer, which names the pointed item. The main window's
// hint panel implements it; the diagram holds it weakly.
class DiagramHintPanel {
public:
    virtual ~DiagramHintPanel() = default;

    // Shows or updates the bubble for `sector` (an empty record hides it), its arrow
    // `distance` points away from `screenPoint`.
    virtual void ShowToolTipforItem(const SectorItem& sector, QPoint screenPoint, float distance) = 0;
    virtual void hidePanel() = 0;

protected:
    DiagramHintPanel() = default;
};
