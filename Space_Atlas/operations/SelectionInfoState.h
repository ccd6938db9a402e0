#pragma once

#include "VLCommonCocoaControls/SelectionInfo.h"

#include <memory>

class Scheduler;

// The collection's count and size as the footers show them. A change reaches the listeners on
// a later turn of the main queue, each reading the values current then. Main thread only.
class SelectionInfoState : public SelectionInfo, public std::enable_shared_from_this<SelectionInfoState> {
public:
    // `scheduler` must outlive the state; the main queue unless a test gives its own.
    explicit SelectionInfoState(Scheduler* scheduler = nullptr);

    VLWeakObjects<SelectionInfoListener>& listeners() override { return m_listeners; }
    SelectionInfoMode mode() const override { return m_mode; }
    void setMode(SelectionInfoMode mode) { m_mode = mode; }
    std::int64_t selectedCount() const override { return m_selectedCount; }
    QString countMetrix() const override;
    std::int64_t selectedSize() const override { return m_selectedSize; }

    void updateSize(std::int64_t bytes, std::int64_t count);
    void addListener(WeakReference<SelectionInfoListener> listener) { m_listeners.add(std::move(listener)); }

private:
    Scheduler& m_scheduler;
    VLWeakObjects<SelectionInfoListener> m_listeners;
    SelectionInfoMode m_mode = SelectionInfoMode::both;
    std::int64_t m_selectedCount = 0;
    std::int64_t m_selectedSize = 0;
};
