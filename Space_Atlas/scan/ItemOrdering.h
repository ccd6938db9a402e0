#pragma once

#include <QDateTime>

#include <cstdint>
#include <string_view>

class FileSystemItem;

namespace ItemOrdering {

// Case-sensitive name order in which runs of digits compare by their value, so "file2"
// comes before "file10". Answers <0, 0 or >0; names that differ only in leading zeros are equal.
int compareNamesNumeric(std::string_view left, std::string_view right);

// Unless `sizeOnly`, folders go first (the folder class before others), then the
// larger total first; equal totals compare equal (0).
int compareItems(const FileSystemItem& left, const FileSystemItem& right, bool sizeOnly);

// A 64-bit date counted from 1904-01-01 00:00:00 UTC with whole seconds above the low 16
// bits; 0 gives no date (an invalid QDateTime).
QDateTime dateFrom1904Value(std::uint64_t value);

} // namespace ItemOrdering
