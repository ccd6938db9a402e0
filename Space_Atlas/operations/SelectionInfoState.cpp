/*
 * Stores the selection totals at once and defers the listener calls through the scheduler.
 */
#include "Space_Atlas/operations/SelectionInfoState.h"

#include "Space_Atlas/texts/VCXFilesSizeViewControllerLocalizable.h"
#include "foundation/Scheduler.h"

SelectionInfoState::SelectionInfoState(Scheduler* scheduler)
    : m_scheduler(scheduler ? *scheduler : Scheduler::mainQueue())
{
}

QString SelectionInfoState::countMetrix() const
{
    return VCXFilesSizeViewControllerLocalizable::itemsCountLabel(m_selectedCount);
}

void SelectionInfoState::updateSize(std::int64_t bytes, std::int64_t count)
{
    m_selectedSize = bytes;
    m_selectedCount = count;
    // The weak pointer lets the state be destroyed before the queued call runs. Two quick updates
    // queue two calls, and both may show the second totals.
    m_scheduler.async([weakSelf = weak_from_this()] {
        if (const std::shared_ptr<SelectionInfoState> self = weakSelf.lock())
            self->m_listeners.forEach(
                [](SelectionInfoListener& listener) { listener.onSelectionInfoChanged(); });
    });
}
