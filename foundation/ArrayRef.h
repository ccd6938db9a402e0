#pragma once

#include <vector>

// One list shared by reference between several holders (hold it through a shared_ptr).
template <typename T>
class ArrayRef {
public:
    std::vector<T> source;
};
