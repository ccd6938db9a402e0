/*
 * Holds the values the rings are laid out from and hands them out together as one geometry. New
 * bounds, ring counts and root sizes mark the kept layout stale, and the next request rebuilds it.
 * Raising the total or setting the occupied share does not, so a recount or an invalidation has to
 * follow. Turning needs neither, since sectors are stored as fractions of the turn.
 */
#include "Space_Atlas/diagram/RadialScene.h"

#include "Space_Atlas/diagram/RadialLevels.h"
#include "Space_Atlas/diagram/RadialPalette.h"
#include "Space_Atlas/scan/VolumeFolderProtocol.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float saturationMin = 0.9f;
constexpr float saturationMax = 1.0f;
constexpr float brightnessMin = 1.0f;
constexpr float brightnessMax = 1.0f;

} // namespace

RadialScene::RadialScene(AnimController::Clock clock)
    : m_rotationRadians(std::numbers::pi / 2)
    , m_rotationDegrees(90.0)
    , m_animController(clock ? AnimController(std::move(clock)) : AnimController())
    , m_colorTables(RadialColors::Tables::build(
          saturationMin, saturationMax, brightnessMin, brightnessMax, RadialPalette::current().cRootColor1))
{
}

void RadialScene::setBounds(const QRectF& rect)
{
    m_center = QPointF(rect.x() + rect.width() * 0.5, rect.y() + rect.height() * 0.5);
    const double radius = std::min(rect.width(), rect.height()) * 0.5 * 0.95;
    // The rings leave 5 % of the half-size free; a degenerate view has no rings.
    m_fullRadius = std::isfinite(radius) && radius > 0.0 ? float(radius) : 0.0f;
    countSublevels();
    // The recount returns early without a root, so the layout is marked stale here for that case
    // as well.
    invalidateLayout();
}

void RadialScene::countSublevels()
{
    if (!m_root)
        return;
    m_subLevels = RadialLevels::countSublevels(m_root.get(), geometry(), m_animController);
    invalidateLayout();
}

void RadialScene::takeRootSizes(bool scanningRoot)
{
    if (!m_root) {
        m_totalSize = 0;
        m_fullRatio = 1.0;
        m_drawFreeSector = false;
        m_subLevels = 0;
        // Sectors hold plain item pointers, so the list is emptied at once when the root is gone.
        m_layout.clear();
        invalidateLayout();
        return;
    }
    m_drawFreeSector = m_root->getUseFreeSector();
    // The rings fill the occupied part of the circle as a scan proceeds.
    m_totalSize = scanningRoot ? m_root->getOccSize() : m_root->getTheSize();
    m_fullRatio = m_drawFreeSector ? m_root->getFullRatio() : 1.0;
    // An empty or unreadable volume has no share to divide by.
    if (!std::isfinite(m_fullRatio) || !(m_fullRatio > 0.0))
        m_fullRatio = 1.0;
    // The total has to be set by now, as the ring count is taken from the geometry.
    countSublevels();
    invalidateLayout();
}

void RadialScene::raiseTotalSize(std::int64_t total)
{
    m_totalSize = std::max(m_totalSize, total);
}

void RadialScene::setOccupiedShare(double share)
{
    // With 300 bytes occupied, a share of 0.75 makes the total 400, so the occupied part fills
    // three quarters of the turn. A share of 0 or less counts as 1, which also avoids dividing by
    // zero.
    m_fullRatio = share > 0.0 ? share : 1.0;
    if (m_root)
        m_totalSize = std::int64_t(double(m_root->getOccSize()) / m_fullRatio);
}

void RadialScene::setRotation(double radians)
{
    // The remainder lies between minus and plus half a turn: 270 degrees becomes -90. Input that
    // is not finite falls back to the starting quarter turn.
    const double normalised = std::remainder(radians, 2 * std::numbers::pi);
    m_rotationRadians = std::isfinite(normalised) ? normalised : std::numbers::pi / 2;
    m_rotationDegrees = m_rotationRadians * 180.0 / std::numbers::pi;
}

RadialGeometry RadialScene::geometry() const
{
    RadialGeometry geometry;
    geometry.center = m_center;
    geometry.fullRadius = m_fullRadius;
    geometry.subLevels = m_subLevels;
    geometry.totalSize = m_totalSize;
    geometry.rotationRadians = m_rotationRadians;
    geometry.rotationDegrees = m_rotationDegrees;
    return geometry;
}

std::int64_t RadialScene::unscannedSize() const
{
    if (!m_root)
        return 0;
    return std::max<std::int64_t>(m_root->getOccSize() - m_root->getChildrenCountedSize(), 0);
}

QRectF RadialScene::diagramBounds() const
{
    // Outlines reach a little past the outer circle.
    const double reach = double(m_fullRadius) + 4.0;
    return QRectF(m_center.x() - reach, m_center.y() - reach, reach * 2, reach * 2);
}

const RadialLayout& RadialScene::layout(const RadialLayoutBuilder::Options& options)
{
    // The options are not compared with those of the kept list, so a change in them takes effect
    // only after invalidateLayout().
    if (m_layoutValid)
        return m_layout;
    const RadialGeometry current = geometry();
    RadialLayoutBuilder(current, m_layout).build(m_root.get(), options);
    m_layoutValid = true;
    return m_layout;
}
