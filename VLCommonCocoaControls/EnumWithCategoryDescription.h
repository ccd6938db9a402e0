#pragma once

// What the segmented usage bar needs of a category type T. A category type specialises this
// with three static members:
//   static const Range& allCases();          // every case, in the order the bar shows them
//   static QColor categoryColor(T category);  // the segment's fill
//   static QString categoryName(T category);  // the name shown in the segment's popover
// T itself must be ordered (it keys the bar's segment table).
template <typename T> struct EnumWithCategoryDescription;
