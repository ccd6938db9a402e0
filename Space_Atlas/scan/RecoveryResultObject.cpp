/*
 * Moves an item's size from its start value towards an end value and passes each step's difference
 * to the parent, leaving the completion to the caller.
 */
#include "Space_Atlas/scan/RecoveryResultObject.h"

#include "Space_Atlas/scan/FolderSystemItem.h"

RecoveryResultObject::RecoveryResultObject(
    std::shared_ptr<SpecialSystemItem> item, std::int64_t endSize, std::function<void()> completion)
    : m_item(std::move(item))
    , m_endSize(endSize)
    , m_startSize(m_item ? m_item->gettotalsize() : 0)
    , m_completion(std::move(completion))
{
}

void RecoveryResultObject::updateSizeWith(double progress)
{
    if (!m_item)
        return;
    const std::int64_t old = m_item->gettotalsize();
    // Computed from the fixed start, not the last step, so rounding does not build up: 1000 to 400
    // at 0.5 gives 700.
    const double size = double(m_startSize) - double(m_startSize - m_endSize) * progress;
    m_item->setSize(static_cast<std::int64_t>(size));
    const std::int64_t now = m_item->gettotalsize();
    FolderSystemItem* parent = m_item->getParent();
    if (!parent)
        return;
    if (old - now >= 1)
        parent->decreaseTotalSize(old - now);
    else
        parent->increaseTotalSize(now - old);
}
