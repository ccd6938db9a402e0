#pragma once

#include <cstddef>

// The capacity of the biggest-files list; the edition options answer the same value.
inline constexpr std::size_t maxBiggestFiles = 100;
