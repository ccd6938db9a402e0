/*
 * Turns the item tree into flat lists of sectors, one per ring. build picks the case: an unscanned
 * root gets plain occupied and free sectors, while a folder is walked depth first, a child's own
 * children going one ring further out within its arc. Children too small for their ring are left
 * as a gap in an unsorted folder and merged into one remainder sector in a sorted one. Siblings
 * are laid out in order of position, because hit testing searches the rings by start.
 */
#include "Space_Atlas/diagram/RadialLayoutBuilder.h"

#include "Space_Atlas/diagram/RadialColors.h"
#include "Space_Atlas/diagram/RadialWorkers.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/VolumeFolderProtocol.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// Below this many children a folder is read on the calling thread alone.
constexpr std::size_t parallelSkimThreshold = 1 << 16;

// Marker sectors carry no item; a remainder sector carries the folder whose small children it
// stands for.
RadialSector makeSector(FileSystemItem* item, double start, double width, RadialColorFlag flag,
    SectorMarker marker = SectorMarker::None, bool remainder = false)
{
    RadialSector sector;
    sector.item = item;
    sector.start = start;
    sector.width = width;
    sector.flag = flag;
    sector.marker = marker;
    sector.remainder = remainder;
    return sector;
}

} // namespace

RadialLayoutBuilder::RadialLayoutBuilder(const RadialGeometry& geometry, RadialLayout& layout)
    : m_geometry(geometry)
    , m_thresholds(geometry)
    , m_layout(layout)
{
}

// The old layout is cleared before the root is looked at, so a null root or one that is no folder
// leaves an empty diagram.
void RadialLayoutBuilder::build(VolumeFolderProtocol* root, const Options& options)
{
    m_options = options;
    m_layout.clear();
    if (!root)
        return;
    if (root->isNotScannedVolume() || root->isNotScannedFolder()) {
        layOutNotScannedRow(*root);
        return;
    }
    auto* folder = dynamic_cast<FolderSystemItem*>(root);
    if (!folder)
        return;
    double end = 0.0;
    // Without a total the divisor falls back to 1 and byte counts would turn into whole turns, so
    // no children are laid out.
    if (m_geometry.totalSize >= 1) {
        const RadialInheritedFlags inherited { folder->isTopCollected(), folder->isTopHiddenFlag(),
            folder->isTopTrashFlag() };
        end = layOutChildren(*folder, 1, 0.0, inherited);
    }
    m_layout.endFraction = end;
    // The part of the turn not yet reached becomes the unscanned sector: with the children ending
    // at 0.35 it starts there and is 0.65 wide. If they already fill the turn, addSector drops it
    // for lack of width.
    if (m_options.rootIsScanningVolume && folder->isVol())
        addSector(1, makeSector(nullptr, end, 1.0 - end, RadialColorFlag::Occupied, SectorMarker::Unscanned));
}

// Returns the fraction reached behind the children, or start for an empty folder. With a total of
// 1000 and start 0.1, children of 300 and 200 begin at 0.1 and 0.4, and the result is 0.6.
double RadialLayoutBuilder::layOutChildren(
    FolderSystemItem& folder, int k, double start, RadialInheritedFlags inherited)
{
    auto children = folder.childrenArray();
    if (children.empty())
        return start;
    if (!folder.isSorted() && children.size() >= parallelSkimThreshold)
        return layOutLargeUnsortedChildren(folder, k, start, inherited);
    const bool sorted = folder.isSorted();
    // Positions come from the bytes before each child, so skipping a small child costs
    // one addition.
    std::int64_t before = 0;
    std::int64_t drawn = 0;
    for (FileSystemItem* child : children) {
        const std::int64_t size = child->gettotalsize();
        if (!m_thresholds.passes(k, size)) {
            // In a sorted folder the first small child with at least one byte ends the loop, as
            // layOutRemainder accounts for what follows. A child without bytes does not end it.
            if (sorted && size >= 1)
                return layOutRemainder(folder, k, start + m_geometry.fractionOf(before), drawn, inherited);
            // An unsorted folder (during a scan) leaves the small child's space empty.
            before += size;
            continue;
        }
        layOutChild(*child, k, start + m_geometry.fractionOf(before), size, inherited);
        drawn += size;
        before += size;
    }
    return start + m_geometry.fractionOf(before);
}

double RadialLayoutBuilder::layOutLargeUnsortedChildren(
    FolderSystemItem& folder, int k, double start, RadialInheritedFlags inherited)
{
    // A folder of a great many children during a scan: its children are read in parts side
    // by side (only the tree is read; the main thread links nothing meanwhile), then the few
    // large enough to draw are laid out in order.
    struct Part {
        std::int64_t bytes = 0;
        // A child to draw and the bytes before it within the part.
        std::vector<std::pair<std::size_t, std::int64_t>> drawable;
    };
    auto children = folder.childrenArray();
    const int partCount = RadialWorkers::partCount();
    // Rounded up so that no child is left over: 100001 children in 8 parts give 12501 per part,
    // and the last part is cut short at the end of the list.
    const std::size_t partSize = (children.size() + partCount - 1) / partCount;
    std::vector<Part> parts(partCount);
    RadialWorkers::run(partCount, [&](int index) {
        // Each index writes to its own Part alone, so the workers need no lock.
        Part& part = parts[index];
        const std::size_t first = index * partSize;
        const std::size_t last = std::min(children.size(), first + partSize);
        for (std::size_t child = first; child < last; ++child) {
            const std::int64_t size = children[child]->gettotalsize();
            // The offset counts from the start of the part, because the bytes of earlier parts are
            // not known until they have been read.
            if (m_thresholds.passes(k, size))
                part.drawable.emplace_back(child, part.bytes);
            part.bytes += size;
        }
    });
    std::int64_t before = 0;
    // The parts are joined in child order; adding the bytes of the parts before turns the offsets
    // into positions in the folder and keeps the ring ordered by start.
    for (const Part& part : parts) {
        for (const auto& [index, within] : part.drawable) {
            FileSystemItem& child = *children[index];
            layOutChild(
                child, k, start + m_geometry.fractionOf(before + within), child.gettotalsize(), inherited);
        }
        before += part.bytes;
    }
    return start + m_geometry.fractionOf(before);
}

// Adds the child's sector, then descends into a plain folder with the colour flags childFlag
// handed on. Packs are drawn as one piece. The descent ends at the first ring that addSector
// refuses.
void RadialLayoutBuilder::layOutChild(
    FileSystemItem& child, int k, double position, std::int64_t size, RadialInheritedFlags inherited)
{
    RadialInheritedFlags handedOn;
    const RadialColorFlag flag = RadialColors::childFlag(child, inherited, handedOn);
    const bool onShownRing = addSector(k, makeSector(&child, position, m_geometry.fractionOf(size), flag));
    followPointedItem(&child, position);
    if (onShownRing && child.isDir() && !child.isPack())
        layOutChildren(*child.asFolder(), k + 1, position, handedOn);
}

double RadialLayoutBuilder::layOutRemainder(
    FolderSystemItem& folder, int k, double position, std::int64_t drawn, RadialInheritedFlags inherited)
{
    // The first too-small child of a sorted folder: everything after it except the
    // trailing special items becomes one remainder sector.
    std::size_t firstSpecial = folder.numberOfChildren();
    const std::int64_t specials = folder.specialItemsSize(firstSpecial);
    // What remains of the folder once the drawn children and the special items are taken off. With
    // 1000 bytes occupied, 900 drawn and 60 special, 40 bytes are left, which is 0.04 of a total
    // of 1000. If nothing is left, no sector is added and the position stays.
    const double rest = m_geometry.fractionOf(folder.getOccSize() - drawn - specials);
    if (RadialGeometry::isDrawableWidth(rest)) {
        addSector(k,
            makeSector(
                &folder, position, rest, RadialColors::remainderFlag(inherited), SectorMarker::None, true));
        position += rest;
    }
    // The special items follow directly behind the remainder, so the position must have moved past
    // it by now.
    if (specials >= 1)
        position = layOutSpecialChildren(folder, k, position, firstSpecial);
    return position;
}

// Lays out the children from firstIndex on without descending into them. One too small to draw
// gets no sector but still moves the position, so those behind it keep their place.
double RadialLayoutBuilder::layOutSpecialChildren(
    FolderSystemItem& folder, int k, double start, std::size_t firstIndex)
{
    auto children = folder.childrenArray();
    double position = start;
    for (std::size_t index = firstIndex; index < children.size(); ++index) {
        FileSystemItem* child = children[index];
        const std::int64_t size = child->gettotalsize();
        const double width = m_geometry.fractionOf(size);
        if (m_thresholds.passes(k, size)) {
            addSector(k, makeSector(child, position, width, RadialColors::specialFlag(*child)));
            followPointedItem(child, position);
        }
        position += width;
    }
    return position;
}

// The result tells whether the ring is shown, not whether a sector was stored: one without width
// is dropped and still returns true. Refusing k below 1 keeps the centre's list empty.
bool RadialLayoutBuilder::addSector(int k, const RadialSector& sector)
{
    if (k < 1 || k > m_geometry.subLevels || k >= RadialRingTable::rowCount)
        return false;
    // Nothing of no width is drawn: no zero-width sweep pieces, no hue from a bad position.
    if (RadialGeometry::isDrawableWidth(sector.width) && std::isfinite(sector.start))
        m_layout.rings[k].push_back(sector);
    return true;
}

void RadialLayoutBuilder::layOutNotScannedRow(VolumeFolderProtocol& root)
{
    if (root.isNotScannedFolder()) {
        addSector(1, makeSector(nullptr, 0.0, 1.0, RadialColorFlag::Occupied, SectorMarker::Occupied));
        return;
    }
    // A capacity of at least 1 avoids a division by zero. With 300 of 500 bytes occupied, the
    // occupied sector covers 0 to 0.6 and the free one the remaining 0.4.
    const std::int64_t capacity = std::max<std::int64_t>(root.getWholeItemSize(), 1);
    double occupied = double(root.getOccSize()) / double(capacity);
    if (!std::isfinite(occupied))
        return;
    occupied = std::min(occupied, 1.0);
    if (occupied > 0.0)
        addSector(1, makeSector(nullptr, 0.0, occupied, RadialColorFlag::Occupied, SectorMarker::Occupied));
    // On a full volume the free width is 0 and addSector leaves the sector out; an occupied share
    // below 0 gives the whole turn to the free one.
    addSector(1,
        makeSector(nullptr, std::max(occupied, 0.0), 1.0 - std::max(occupied, 0.0), RadialColorFlag::Free,
            SectorMarker::Free));
}

// Writes the pointed item's new start through the pointer given in the options, which must stay
// valid during the build. The value is only ever raised: a stored 0.3 becomes 0.4, but a start of
// 0.2 leaves it alone.
void RadialLayoutBuilder::followPointedItem(const FileSystemItem* item, double start)
{
    if (item == m_options.pointedItem && m_options.pointedStart && *m_options.pointedStart < start)
        *m_options.pointedStart = start;
}
