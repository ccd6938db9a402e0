#pragma once

#include "foundation/LockSync.h"

// Declares std::hash for the Qt types used as keys.
#include <QHashFunctions>

#include <functional>
#include <mutex>
#include <optional>
#include <unordered_map>

// A memo table: each key's value is calculated once and kept for the table's lifetime
// (no removal, no eviction). Safe from any thread.
template <typename K, typename V> class VLCalculationCacher {
public:
    using CalculationBlock = std::function<V(const K&)>;

    explicit VLCalculationCacher(CalculationBlock calculationBlock)
        : m_calculationBlock(std::move(calculationBlock))
    {
    }
    virtual ~VLCalculationCacher() = default;

    // Calculates under the lock: never twice for a key, but every caller waits meanwhile.
    // The calculation must not call back into this cacher.
    virtual V value(const K& key)
    {
        return Locking::sync(m_lock, [&]() -> V {
            if (const auto found = m_cache.find(key); found != m_cache.end())
                return found->second;
            return m_cache.emplace(key, m_calculationBlock(key)).first->second;
        });
    }

    // Calculates without the lock, so other keys are served meanwhile; racing callers may
    // calculate a key twice, and all of them get the first value stored.
    virtual V valueCalculatedOutsideLock(const K& key)
    {
        if (auto cached = lookUp(key))
            return *cached;
        V calculated = m_calculationBlock(key);
        return Locking::sync(
            m_lock, [&]() -> V { return m_cache.try_emplace(key, std::move(calculated)).first->second; });
    }

private:
    std::optional<V> lookUp(const K& key)
    {
        return Locking::sync(m_lock, [&]() -> std::optional<V> {
            if (const auto found = m_cache.find(key); found != m_cache.end())
                return found->second;
            return std::nullopt;
        });
    }

    std::unordered_map<K, V> m_cache;
    std::mutex m_lock;
    CalculationBlock m_calculationBlock;
};
