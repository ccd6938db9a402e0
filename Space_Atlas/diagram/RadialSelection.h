#pragma once

#include "Space_Atlas/diagram/RadialGeometry.h"
#include "Space_Atlas/diagram/SectorItem.h"

#include <QImage>
#include <QPainterPath>

#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QByteArray;
class RadialDiagramState;
class RadialHint;
class Scheduler;

// The sectors the diagram marks: the pointed one (under the pointer, or the row a list
// points at) and the selected ones (the rows selected in the visible list), and their
// painting on the overlay.
class RadialSelection {
public:
    // The list a selection comes from.
    enum class ListSource { ColumnBrowser, BiggestFiles };

    RadialSelection(RadialDiagramState& state, RadialHint& hint);
    RadialSelection(const RadialSelection&) = delete;
    RadialSelection& operator=(const RadialSelection&) = delete;

    // The segment of the lower pane (0 column browser, 1 biggest files): only the visible
    // list's selection is mirrored. Every list is heard while none is set.
    void setVisibleSegment(std::function<int()> segment) { m_visibleSegment = std::move(segment); }
    // Runs the retries of a list highlight; the main queue by default.
    void setScheduler(Scheduler* scheduler) { m_scheduler = scheduler; }

    SectorItem& pointedSector() { return m_pointed; }
    const SectorItem& pointedSector() const { return m_pointed; }
    const std::vector<std::shared_ptr<SectorItem>>& selectedSectors() const { return m_selected; }
    void cleanSector() { m_pointed.cleanSector(); }
    void cleanSelectedItems()
    {
        m_selected.clear();
        selectionChanged();
    }

    // The rows selected in the visible list become the selected sectors.
    void selectItems(const std::vector<ItemRef>& items, ListSource from);
    // The row under the pointer in a list becomes the pointed sector, with its hint at the
    // sector's right edge; a row without place is tried again every half second.
    void setHiliteOnRadial(const ItemRef& item);
    const ItemRef& highlightedFileSystemItem() const { return m_highlighted; }
    // The highlighted row finds its place again, after the root or the sizes changed.
    void restoreHighlight();
    // The selected sectors move to their items' own rings and starts.
    void recalcSelItemsParameters();
    // The item leaves the pointed sector, the selection and the highlight.
    void forget(const FileSystemItem* item);
    void forgetHighlight() { m_highlighted.reset(); }
    // The pointed or a selected item with this path, or none.
    ItemRef itemWithPath(const QByteArray& path) const;

    // Overlay: the pointed sector and the selected sectors, painted on the selection layer.
    // Each answers whether it drew something.
    bool DrawFocusItem(QPainter& painter) const;
    bool DrawSelectedItem(QPainter& painter) const;

private:
    // The frames of the selected sectors, made once for the selection, the layout and the
    // geometry they were made in: a repaint for a pointer move does not go through a
    // selection of a whole large folder again.
    struct SelectionFrames {
        quint64 selection = 0;
        quint64 layout = 0;
        RadialGeometry geometry;
        QPainterPath path;
        // The frames stroked once, at `origin`, for the pixel ratio of the screen they were
        // made for; kept while the frames stay the same.
        QImage picture;
        QPointF origin;
        qreal pixelRatio = 0;
    };

    void selectionChanged() { ++m_selectionGeneration; }

    RadialDiagramState& m_state;
    RadialHint& m_hint;
    SectorItem m_pointed;
    std::vector<std::shared_ptr<SectorItem>> m_selected;
    quint64 m_selectionGeneration = 1;
    mutable SelectionFrames m_frames;
    ItemRef m_highlighted;
    std::function<int()> m_visibleSegment;
    Scheduler* m_scheduler = nullptr;
};
