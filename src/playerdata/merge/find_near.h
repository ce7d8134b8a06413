#pragma once
// FindNear: a key's entry in an ordered save dictionary, looked for first at the place `hint` where the
// other copy of the save holds it. Two copies of one save list their entries in the same order almost
// always, so a merge walking one copy finds each entry of the other without a search; a miss falls back
// to the dictionary's own (linear) search.
#include <cstddef>
#include <iterator>

namespace sy {

template <typename Dict, typename Key>
auto FindNear(Dict& dict, std::size_t hint, const Key& key) {
    if (hint < dict.size()) {
        auto it = std::next(dict.begin(), static_cast<std::ptrdiff_t>(hint));
        if (it->first == key) return it;
    }
    return dict.find(key);
}

}  // namespace sy
