#pragma once

#include "foundation/WeakReference.h"

#include <memory>
#include <vector>

// A list of weakly held objects visited oldest first. Entries of objects that have gone
// stay until a pass notices them and compacts the list. Used from one thread only.
template <typename T> class VLWeakObjects {
public:
    void add(WeakReference<T> object) { m_objects.push_back(std::move(object)); }

    void removeAll() { m_objects.clear(); }

    // Removes every entry of this (live) object; entries of dead objects stay.
    void remove(const T* object)
    {
        std::erase_if(m_objects, [object](const auto& entry) { return entry.refersTo(object); });
    }

    // Calls `function` with every live object of the list as it stood when the pass began;
    // compacts afterwards when a dead entry was met.
    template <typename Function> void forEach(Function&& function)
    {
        const auto snapshot = m_objects;
        bool metDeadEntry = false;
        for (const auto& entry : snapshot) {
            if (const std::shared_ptr<T> object = entry.lock())
                function(*object);
            else
                metDeadEntry = true;
        }
        if (metDeadEntry)
            compact();
    }

    // Keeps only the live entries, in their order.
    void compact()
    {
        std::erase_if(m_objects, [](const auto& entry) { return !entry.isAlive(); });
    }

    // Entries, dead ones included.
    std::size_t count() const { return m_objects.size(); }

private:
    std::vector<WeakReference<T>> m_objects;
};
