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
        m_item.reset();
        m_row.reset();
        m_marker = SectorMarker::None;
        m_subLevel = 0;
        m_skAngle = 0.0;
    }

    const ItemRef& item() const { return m_item; }
    void setItem(ItemRef item)
    {
        m_item = std::move(item);
        if (m_item) {
            m_row.reset();
            m_marker = SectorMarker::None;
        }
    }
    // The root's object when it is a row without tree (a volume or folder not scanned).
    const std::shared_ptr<VolumeFolderProtocol>& row() const { return m_row; }
    void setRow(std::shared_ptr<VolumeFolderProtocol> row)
    {
        m_row = std::move(row);
        if (m_row) {
            m_item.reset();
            m_marker = SectorMarker::None;
        }
    }
    SectorMarker marker() const { return m_marker; }
    void setMarker(SectorMarker marker)
    {
        m_marker = marker;
        if (marker != SectorMarker::None) {
            m_item.reset();
            m_row.reset();
        }
    }
    int subLevel() const { return m_subLevel; }
    void setSubLevel(int subLevel) { m_subLevel = subLevel; }
    double skAngle() const { return m_skAngle; }
    void setSkAngle(double start) { m_skAngle = start; }
    // The start fraction, writable in place while a layout moves it up.
    double* skAngleStorage() { return &m_skAngle; }

    // Names nothing: no item, no row, no marker.
    bool isEmpty() const { return !m_item && !m_row && m_marker == SectorMarker::None; }
    // Names the same object (item, row or marker), wherever its arc lies.
    bool hasSameObject(const SectorItem& other) const
    {
        return m_item.get() == other.m_item.get() && m_row.get() == other.m_row.get()
            && m_marker == other.m_marker;
    }

private:
    ItemRef m_item;
    std::shared_ptr<VolumeFolderProtocol> m_row;
    SectorMarker m_marker = SectorMarker::None;
    int m_subLevel = 0;
    double m_skAngle = 0.0;
};
