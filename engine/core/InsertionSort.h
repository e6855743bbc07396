#pragma once

#include <algorithm>

namespace engine {

/// Sorts stably without touching the heap (std::stable_sort borrows a buffer from it), for the
/// short lists a frame sorts: views, canvases, what the pointer is over.
template <class Iterator, class Less>
void InsertionSort(Iterator first, Iterator last, Less less) {
    if (first == last) return;
    for (Iterator i = first + 1; i != last; ++i)
        for (Iterator j = i; j != first && less(*j, *(j - 1)); --j) std::iter_swap(j, j - 1);
}

}  // namespace engine
