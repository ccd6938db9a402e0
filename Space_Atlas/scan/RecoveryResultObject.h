#pragma once

#include "Space_Atlas/scan/SpecialSystemItem.h"

#include <cstdint>
#include <functional>
#include <memory>

// One size change of a purgeable item, shown in steps: each step sets the item's size
// between the start and the end and moves the parent totals by the step, so the totals
// always match the size drawn. Main thread only (it changes the tree).
class RecoveryResultObject {
public:
    // `startSize` is the item's total size now; `completion` is run once by whoever shows
    // the change, after its last step.
    RecoveryResultObject(
        std::shared_ptr<SpecialSystemItem> item, std::int64_t endSize, std::function<void()> completion);

    const std::shared_ptr<SpecialSystemItem>& item() const { return m_item; }
    std::int64_t endSize() const { return m_endSize; }
    std::int64_t startSize() const { return m_startSize; }
    const std::function<void()>& completion() const { return m_completion; }

    // `progress` from 0 (the start size) to 1 (the end size), linear in between.
    void updateSizeWith(double progress);

private:
    std::shared_ptr<SpecialSystemItem> m_item;
    std::int64_t m_endSize;
    std::int64_t m_startSize;
    std::function<void()> m_completion;
};
