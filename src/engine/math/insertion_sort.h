#pragma once
// A stable in-place sort for the short lists rebuilt every frame (cameras, canvases, ray hits): unlike
// std::stable_sort it takes no scratch buffer, so it never allocates.
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

template <typename T, typename Less>
void InsertionSort(std::vector<T>& items, Less less) {
    for (std::size_t i = 1; i < items.size(); ++i) {
        T item = std::move(items[i]);
        std::size_t j = i;
        while (j > 0 && less(item, items[j - 1])) {
            items[j] = std::move(items[j - 1]);
            --j;
        }
        items[j] = std::move(item);
    }
}

}  // namespace engine
