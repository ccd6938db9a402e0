#pragma once

#include "Space_Atlas/diagram/AnimController.h"
#include "Space_Atlas/diagram/RadialCentreImage.h"
#include "Space_Atlas/diagram/RadialColors.h"
#include "Space_Atlas/diagram/RadialGeometry.h"
#include "Space_Atlas/diagram/RadialLayout.h"
#include "Space_Atlas/diagram/RadialLayoutBuilder.h"

#include <QPointF>
#include <QRectF>

#include <cstdint>
#include <memory>

class VolumeFolderProtocol;

// What the diagram shows, without the widgets: the root, the centre and radius of the rings,
// the ring count, the size one full turn stands for, the share of the turn the occupied space
// takes, the rotation, the colour tables and the per-ring sector list laid out from them. The
// list is laid out once per change (root, tree, size, progress step) and kept until the next;
// painting and hit testing read the same list.
class RadialScene {
public:
    // `clock` (seconds) paces the ring growth during a volume scan; the steady clock by default.
    explicit RadialScene(AnimController::Clock clock = {});

    VolumeFolderProtocol* root() const { return m_root.get(); }
    const std::shared_ptr<VolumeFolderProtocol>& rootPointer() const { return m_root; }
    // Only the field: the controller tells the diagram's parts of the change.
    void replaceRoot(std::shared_ptr<VolumeFolderProtocol> root) { m_root = std::move(root); }

    // The centre and the outer radius from the view's bounds; the ring count follows.
    void setBounds(const QRectF& rect);
    // How many rings the root's sizes fill now.
    void countSublevels();
    // The sizes of the root as it is now: the whole turn is its size, or its occupied size
    // while it is the volume being scanned; with no root nothing is left to draw or hit.
    void takeRootSizes(bool scanningRoot);
    // During a scan the total only grows.
    void raiseTotalSize(std::int64_t total);
    void setTotalSize(std::int64_t total) { m_totalSize = total; }
    // The free-space sector: shown or not, and the share of the turn the occupied space
    // takes meanwhile (1 without it); the total follows the share.
    void setDrawFreeSector(bool draw) { m_drawFreeSector = draw; }
    void setOccupiedShare(double share);
    // Kept within one turn either way, however long the user keeps turning.
    void setRotation(double radians);

    RadialGeometry geometry() const;
    QPointF center() const { return m_center; }
    float fullRadius() const { return m_fullRadius; }
    int subLevels() const { return m_subLevels; }
    std::int64_t totalSize() const { return m_totalSize; }
    double fullRatio() const { return m_fullRatio; }
    bool drawFreeSector() const { return m_drawFreeSector; }
    double rotationRadians() const { return m_rotationRadians; }
    double rotationDegrees() const { return m_rotationDegrees; }
    float drawAlpha() const { return m_drawAlpha; }
    const RadialColors::Tables& colorTables() const { return m_colorTables; }
    AnimController& animController() { return m_animController; }
    RadialCentreImage& centreImage() { return m_centreImage; }
    // The part of the root's occupied space a running scan has not counted yet.
    std::int64_t unscannedSize() const;
    // The area the diagram can draw into: the outer circle with room for its outlines.
    QRectF diagramBounds() const;

    // The sectors as drawn now, laid out first when anything changed since.
    const RadialLayout& layout(const RadialLayoutBuilder::Options& options);
    void invalidateLayout()
    {
        m_layoutValid = false;
        ++m_layoutGeneration;
    }
    // Counts the changes that need a new layout: what is drawn from the sectors' sizes and
    // places can be kept while it stays the same.
    quint64 layoutGeneration() const { return m_layoutGeneration; }

private:
    std::shared_ptr<VolumeFolderProtocol> m_root;
    QPointF m_center;
    float m_fullRadius = 0.0f;
    int m_subLevels = 0;
    std::int64_t m_totalSize = 0;
    double m_fullRatio = 1.0;
    bool m_drawFreeSector = false;
    double m_rotationRadians;
    double m_rotationDegrees;
    float m_drawAlpha = 1.0f;
    AnimController m_animController;
    RadialColors::Tables m_colorTables;
    RadialLayout m_layout;
    bool m_layoutValid = false;
    quint64 m_layoutGeneration = 0;
    RadialCentreImage m_centreImage;
};
