#pragma once

#include "Space_Atlas/diagram/RadialSector.h"
#include "Space_Atlas/scan/FileSystemItem.h"

// Names one sector of the diagram: its item (a tree item, held with its tree) or the
// marker of a volume part no item covers, its ring (0 the centre disc) and the start of its
// arc as a fraction of the full turn.
class SectorItem {
public:
    void cleanSector()
    {
        m_pItem.reset();
        m_marker = SectorMarker::None;
        m_nSubLevel = 0;
        m_dSkAngle = 0.0;
    }

    const ItemRef& item() const { return m_pItem; }
    void setItem(ItemRef item) { m_pItem = std::move(item); }
    SectorMarker marker() const { return m_marker; }
    void setMarker(SectorMarker marker) { m_marker = marker; }
    int subLevel() const { return m_nSubLevel; }
    void setSubLevel(int subLevel) { m_nSubLevel = subLevel; }
    double skAngle() const { return m_dSkAngle; }
    void setSkAngle(double start) { m_dSkAngle = start; }
    // The start fraction, writable in place while a layout moves it up.
    double* skAngleStorage() { return &m_dSkAngle; }

private:
    ItemRef m_pItem;
    SectorMarker m_marker = SectorMarker::None;
    int m_nSubLevel = 0;
    double m_dSkAngle = 0.0;
};
