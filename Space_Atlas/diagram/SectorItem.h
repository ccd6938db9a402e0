#pragma once

#include "Space_Atlas/diagram/RadialSector.h"
#include "Space_Atlas/scan/FileSystemItem.h"
#include "Space_Atlas/scan/VolumeFolderProtocol.h"

#include <memory>

// Names one sector of the diagram: its item (a tree item, held with its tree), the root's
// own object when that is a row of the volume list rather than a tree folder, or the marker
// of a volume part no item covers; its ring (0 the centre disc) and the start of its arc as
// a fraction of the full turn.
class SectorItem {
public:
    // A new record naming the same sector, or none for none: it keeps naming that sector
    // when the original is overwritten.
    static std::shared_ptr<SectorItem> buildCopyOf(const SectorItem* sector)
    {
        return sector ? std::make_shared<SectorItem>(*sector) : nullptr;
    }

    void cleanSector()
    {
        m_pItem.reset();
        m_pRow.reset();
        m_marker = SectorMarker::None;
        m_nSubLevel = 0;
        m_dSkAngle = 0.0;
    }

    const ItemRef& item() const { return m_pItem; }
    void setItem(ItemRef item)
    {
        m_pItem = std::move(item);
        if (m_pItem) {
            m_pRow.reset();
            m_marker = SectorMarker::None;
        }
    }
    // The root's object when it is a row without tree (a volume or folder not scanned).
    const std::shared_ptr<VolumeFolderProtocol>& row() const { return m_pRow; }
    void setRow(std::shared_ptr<VolumeFolderProtocol> row)
    {
        m_pRow = std::move(row);
        if (m_pRow) {
            m_pItem.reset();
            m_marker = SectorMarker::None;
        }
    }
    SectorMarker marker() const { return m_marker; }
    void setMarker(SectorMarker marker)
    {
        m_marker = marker;
        if (marker != SectorMarker::None) {
            m_pItem.reset();
            m_pRow.reset();
        }
    }
    int subLevel() const { return m_nSubLevel; }
    void setSubLevel(int subLevel) { m_nSubLevel = subLevel; }
    double skAngle() const { return m_dSkAngle; }
    void setSkAngle(double start) { m_dSkAngle = start; }
    // The start fraction, writable in place while a layout moves it up.
    double* skAngleStorage() { return &m_dSkAngle; }

    // Names nothing: no item, no row, no marker.
    bool isEmpty() const { return !m_pItem && !m_pRow && m_marker == SectorMarker::None; }
    // Names the same object (item, row or marker), wherever its arc lies.
    bool hasSameObject(const SectorItem& other) const
    {
        return m_pItem.get() == other.m_pItem.get() && m_pRow.get() == other.m_pRow.get()
            && m_marker == other.m_marker;
    }

private:
    ItemRef m_pItem;
    std::shared_ptr<VolumeFolderProtocol> m_pRow;
    SectorMarker m_marker = SectorMarker::None;
    int m_nSubLevel = 0;
    double m_dSkAngle = 0.0;
};
