#pragma once

#include "foundation/WeakReference.h"

#include <cstdint>
#include <memory>
#include <vector>

// A listener list that never keeps its listeners alive. Passes run from the newest
// entry to the oldest; entries whose listener has gone are dropped during the pass.
// Used from one thread only.
template <typename T> class WeakDelegates {
public:
    void add(WeakReference<T> delegate) { m_entries.push_back(Entry { m_nextId++, std::move(delegate) }); }

    // Removes every entry of this (live) object; entries of dead objects stay.
    void remove(const T* delegate)
    {
        std::erase_if(
            m_entries, [delegate](const Entry& entry) { return entry.delegate.refersTo(delegate); });
    }

    // Calls `function` with every live listener, newest first. A listener added during the
    // pass is not visited; one that dies during the pass is skipped and pruned.
    template <typename Function> void forEach(Function&& function)
    {
        const std::vector<Entry> snapshot = m_entries;
        for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
            if (const std::shared_ptr<T> delegate = it->delegate.lock()) {
                function(*delegate);
            } else {
                // By identity, not position: the function may have changed the list meanwhile.
                const std::uint64_t deadId = it->id;
                std::erase_if(m_entries, [deadId](const Entry& entry) { return entry.id == deadId; });
            }
        }
    }

    // Entries, dead ones included until a pass drops them.
    std::size_t count() const { return m_entries.size(); }

private:
    struct Entry {
        std::uint64_t id;
        WeakReference<T> delegate;
    };

    std::vector<Entry> m_entries;
    std::uint64_t m_nextId = 0;
};
