/*
 * Turns list rows into sectors of the current scene and paints them over the rings. Selected rows
 * become shared SectorItem records, while the highlighted row fills the one pointed sector and is
 * kept apart from it, so that it can be placed again later. Every change made here to the selected
 * sectors raises m_selectionGeneration; DrawSelectedItem compares that number, the scene's layout
 * generation and the geometry with those of its cached frames to decide whether to rebuild them.
 */
#include "Space_Atlas/diagram/RadialSelection.h"

#include "Space_Atlas/diagram/RadialDiagramState.h"
#include "Space_Atlas/diagram/RadialFocusPainter.h"
#include "Space_Atlas/diagram/RadialHint.h"
#include "Space_Atlas/diagram/RadialPalette.h"
#include "Space_Atlas/diagram/RadialScene.h"
#include "Space_Atlas/diagram/RadialSectorPlaces.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/VolumeFolderProtocol.h"
#include "foundation/Scheduler.h"

#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <iterator>

RadialSelection::RadialSelection(RadialDiagramState& state, RadialHint& hint)
    : m_state(state)
    , m_hint(hint)
{
}

void RadialSelection::selectItems(const std::vector<ItemRef>& items, ListSource from)
{
    if (m_visibleSegment) {
        // A segment other than 0 or 1 lets both lists through.
        const int segment = m_visibleSegment();
        if ((segment == 0 && from != ListSource::ColumnBrowser)
            || (segment == 1 && from != ListSource::BiggestFiles))
            return;
    }
    m_selected.clear();
    m_selected.reserve(items.size());
    VolumeFolderProtocol* root = m_state.rootItem();
    VolumeFolderProtocol* rootObject = root ? root->getObject() : nullptr;
    const RadialSectorPlaces places(m_state.scene());
    // The sectors of one selection share one block: selecting a whole large folder makes
    // one allocation, not one per row.
    const auto sectors = std::make_shared<std::vector<SectorItem>>(items.size());
    for (std::size_t index = 0; index < items.size(); ++index) {
        const ItemRef& item = items[index];
        if (!item || !item->getParent())
            continue;
        // The shown root is skipped, so selecting its own row marks no sector.
        if (const FolderSystemItem* folder = item->asFolder();
            folder && rootObject && rootObject->isMe(folder))
            continue;
        SectorItem& sector = (*sectors)[index];
        // The pointer aims at one record but shares ownership of the whole block. With 1000 rows
        // of which 3 have a place, m_selected holds 3 pointers, and all 1000 records live until
        // the last of these is released.
        if (places.fillSectorItem(sector, item))
            m_selected.emplace_back(sectors, &sector);
    }
    selectionChanged();
    m_state.updateSelection();
}

void RadialSelection::setHiliteOnRadial(const ItemRef& item)
{
    // Stored before the resize check, so that restoreHighlight can still place a row that arrived
    // during a live resize.
    m_highlighted = item;
    if (m_state.isLiveResizing())
        return;
    const bool placed = RadialSectorPlaces(m_state.scene()).fillSectorItem(m_pointed, item);
    m_state.updateSelection();
    RadialHint& hint = m_hint;
    if (placed && item && hint.showsHintForSelection()) {
        if (!hint.showAtSectorEdge(m_pointed))
            hint.hide();
        return;
    }
    hint.hide();
    if (!m_highlighted)
        return;
    // A row outside the shown root may get a place once the root or the sizes change.
    // The state goes with this selection, both owned by the diagram's controller.
    QPointer<QObject> alive(&m_state);
    Scheduler& scheduler = m_scheduler ? *m_scheduler : Scheduler::mainQueue();
    scheduler.after(500, [this, alive] {
        if (!alive)
            return;
        // The highlight is read when the timer fires, so a row set in the meantime is the one
        // tried. A cleared highlight or a pointed sector that already has an item ends the
        // retries.
        if (m_highlighted && !m_pointed.item())
            setHiliteOnRadial(m_highlighted);
    });
}

void RadialSelection::restoreHighlight()
{
    if (m_highlighted)
        setHiliteOnRadial(m_highlighted);
}

void RadialSelection::recalcSelItemsParameters()
{
    if (!m_state.rootItem())
        return;
    const RadialSectorPlaces places(m_state.scene());
    for (const auto& sector : m_selected) {
        if (sector && sector->item())
            places.placeOnOwnRing(*sector);
    }
    // The records were moved in place and the pointers in m_selected are the same as before, so
    // only the new generation tells the painting that the frames are out of date.
    selectionChanged();
}

void RadialSelection::forget(const FileSystemItem* item)
{
    if (m_pointed.item().get() == item)
        cleanSector();
    const auto selected = std::find_if(m_selected.rbegin(), m_selected.rend(),
        [item](const auto& sector) { return sector && sector->item().get() == item; });
    if (selected != m_selected.rend()) {
        // A reverse iterator's base() is one element further on, hence the step first: in A, B, C
        // with B found, base() gives C, while std::next(selected).base() gives B.
        m_selected.erase(std::next(selected).base());
        selectionChanged();
    }
    // With the highlight gone, a retry still waiting in the scheduler does nothing.
    if (m_highlighted.get() == item)
        m_highlighted.reset();
}

ItemRef RadialSelection::itemWithPath(const QByteArray& path) const
{
    if (const ItemRef& pointed = m_pointed.item(); pointed && pointed->fullPath() == path)
        return pointed;
    for (const auto& sector : m_selected) {
        if (sector && sector->item() && sector->item()->fullPath() == path)
            return sector->item();
    }
    return {};
}

bool RadialSelection::DrawFocusItem(QPainter& painter) const
{
    if (!m_state.rootItem() || m_pointed.isEmpty())
        return false;
    const RadialScene& scene = m_state.scene();
    const RadialGeometry current = scene.geometry();
    const RadialPalette palette = RadialPalette::current();
    const RadialFocusPainter::Root root = RadialSectorPlaces(scene).overlayRoot(m_state.rootLook());
    return RadialFocusPainter(current, scene.colorTables(), palette, root).paintFocus(painter, m_pointed);
}

bool RadialSelection::DrawSelectedItem(QPainter& painter) const
{
    if (m_selected.empty() || m_state.isSelectedScanningRoot())
        return false;
    const RadialScene& scene = m_state.scene();
    const RadialGeometry current = scene.geometry();
    const RadialPalette palette = RadialPalette::current();
    const RadialFocusPainter::Root root = RadialSectorPlaces(scene).overlayRoot(m_state.rootLook());
    const RadialFocusPainter focus(current, scene.colorTables(), palette, root);
    // The generation starts at 1 and the cached one at 0, so the first paint builds the frames.
    if (m_frames.selection != m_selectionGeneration || m_frames.layout != scene.layoutGeneration()
        || !(m_frames.geometry == current)) {
        QPainterPath frames = focus.selectionFrames(m_selected);
        // A new layout may leave the selected arcs where they were; an equal path then keeps the
        // stroked picture.
        if (frames != m_frames.path) {
            m_frames.path = std::move(frames);
            m_frames.picture = QImage();
        }
        // Updated even when the path is unchanged, otherwise each later repaint would compute the
        // frames again.
        m_frames.selection = m_selectionGeneration;
        m_frames.layout = scene.layoutGeneration();
        m_frames.geometry = current;
    }
    if (m_frames.path.isEmpty())
        return false;
    const qreal pixelRatio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    if (m_frames.picture.isNull() || m_frames.pixelRatio != pixelRatio) {
        const QRect area = RadialFocusPainter::overlayRect(m_frames.path.boundingRect()).toAlignedRect();
        // Sized in device pixels: an area of 100 by 50 at ratio 2 takes 200 by 100 pixels.
        QImage picture(area.size() * pixelRatio, QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(pixelRatio);
        picture.fill(Qt::transparent);
        QPainter onPicture(&picture);
        // Moves the area's corner to the picture's origin: with the corner at (40, 30), a frame
        // point at (45, 35) lands on (5, 5), and drawing the picture at m_frames.origin puts it
        // back.
        onPicture.translate(-area.topLeft());
        focus.paintSelectionFrames(onPicture, m_frames.path);
        // The painter has to leave the image before the image is moved into the cache.
        onPicture.end();
        m_frames.picture = std::move(picture);
        m_frames.origin = area.topLeft();
        m_frames.pixelRatio = pixelRatio;
    }
    painter.drawImage(m_frames.origin, m_frames.picture);
    return true;
}
