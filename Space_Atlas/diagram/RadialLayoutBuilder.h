#pragma once

#include "Space_Atlas/diagram/RadialColorFlag.h"
#include "Space_Atlas/diagram/RadialGeometry.h"
#include "Space_Atlas/diagram/RadialLayout.h"
#include "Space_Atlas/diagram/RadialSizeThresholds.h"

#include <cstddef>
#include <cstdint>

class FileSystemItem;
class FolderSystemItem;
class VolumeFolderProtocol;

// Lays the root's descendants out as ring sectors: each child takes an arc of its ring in
// proportion to its size, a sorted folder ends at its first too-small child with one
// remainder sector, an unsorted one (during a scan) leaves gaps for its small children.
// Pure: the tree and the geometry in, the layout out. Runs on the main thread (which alone
// changes totals) or on its helpers while it waits.
class RadialLayoutBuilder {
public:
    struct Options {
        // The root is the volume being scanned: the rest of ring 1 is the part not counted yet.
        bool rootIsScanningVolume = false;
        // The pointed sector follows its item while a scan grows the items before it.
        const FileSystemItem* pointedItem = nullptr;
        double* pointedStart = nullptr;
    };

    RadialLayoutBuilder(const RadialGeometry& geometry, RadialLayout& layout);

    void build(VolumeFolderProtocol* root, const Options& options);

private:
    double layOutChildren(FolderSystemItem& folder, int k, double start, RadialInheritedFlags inherited);
    double layOutLargeUnsortedChildren(
        FolderSystemItem& folder, int k, double start, RadialInheritedFlags inherited);
    void layOutChild(
        FileSystemItem& child, int k, double position, std::int64_t size, RadialInheritedFlags inherited);
    double layOutRemainder(
        FolderSystemItem& folder, int k, double position, std::int64_t drawn, RadialInheritedFlags inherited);
    double layOutSpecialChildren(FolderSystemItem& folder, int k, double start, std::size_t firstIndex);
    // Records a sector; false when ring k is not drawn (this ends the descent).
    bool addSector(int k, const RadialSector& sector);
    void layOutNotScannedRow(VolumeFolderProtocol& root);
    void followPointedItem(const FileSystemItem* item, double start);

    const RadialGeometry& m_geometry;
    const RadialSizeThresholds m_thresholds;
    RadialLayout& m_layout;
    Options m_options;
};
