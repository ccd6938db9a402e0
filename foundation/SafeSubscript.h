#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <type_traits>

// The element at `index`, or nothing when the index is negative or not below the count.
template <typename List, typename Index>
requires std::is_integral_v<Index>
auto safeAt(const List& list, Index index) -> std::optional<std::decay_t<decltype(*std::begin(list))>>
{
    if constexpr (std::is_signed_v<Index>) {
        if (index < 0)
            return std::nullopt;
    }
    if (static_cast<std::size_t>(index) >= static_cast<std::size_t>(std::size(list)))
        return std::nullopt;
    return *std::next(std::begin(list), static_cast<std::ptrdiff_t>(index));
}
