/*
 * Places the hint panel for a sector, either beside the pointer or at the sector's right edge, and
 * reads the settings for hint and sound. The panel is held weakly and locked for the length of a
 * call, so without one the calls show nothing.
 */
#include "Space_Atlas/diagram/RadialHint.h"

#include "Space_Atlas/diagram/DiagramHintPanel.h"
#include "Space_Atlas/diagram/RadialDiagramState.h"
#include "Space_Atlas/diagram/RadialSectorPlaces.h"
#include "Space_Atlas/diagram/RadialView.h"
#include "Space_Atlas/settings/RateDialogDefaults.h"

#include <QCursor>

namespace {

constexpr float hintDistanceFromPointer = 14.0f;

} // namespace

// The default settings are read anew at each query, so a changed preference counts from the next
// one.
RadialHint::RadialHint(RadialDiagramState& state)
    : m_state(state)
    , m_showHint([] { return RateDialogDefaults::standard().showHintForSelectedItem(); })
    , m_playSound([] { return RateDialogDefaults::standard().playSoundBySelection(); })
{
}

void RadialHint::showAtPointer(const SectorItem& sector)
{
    auto hintPanel = panel();
    if (!hintPanel)
        return;
    RadialView* view = m_state.view();
    const QPoint global = QCursor::pos();
    if (view && view->rect().contains(view->mapFromGlobal(global)))
        hintPanel->ShowToolTipforItem(sector, global, hintDistanceFromPointer);
    else
        hintPanel->hidePanel();
}

// True means that the sector has a place and there is a view, even if no panel was there to show
// the bubble.
bool RadialHint::showAtSectorEdge(const SectorItem& sector)
{
    RadialView* view = m_state.view();
    const std::optional<QPointF> anchor
        = RadialSectorPlaces(m_state.scene()).getRightPointerOfItemSector(sector.item().get());
    if (!anchor || !view)
        return false;
    if (auto hintPanel = panel())
        hintPanel->ShowToolTipforItem(sector, view->mapToGlobal(anchor->toPoint()), 0.0f);
    return true;
}

void RadialHint::hide()
{
    if (auto hintPanel = panel())
        hintPanel->hidePanel();
}
