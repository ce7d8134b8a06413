#pragma once
// ShuffleBagUtils: a shuffle bag's progress through its cycle in the save's form (per unique item name,
// the copies drawn this cycle) and back, so that a bag continues its cycle after a restart.
#include <string>
#include <utility>
#include <vector>

#include "core/containers/pair.h"
#include "core/containers/shuffle_bag.h"
#include "playerdata/save/save_codec.h"

namespace sy {

class ShuffleBagUtils {
  public:
    /// Each item weight − drawn times still to come, then every remembered draw as already drawn. A saved
    /// count above the weight (the asset changed) leaves no copy to come and keeps the full count drawn.
    template <typename T, typename NameFn>
    static ShuffleBagCollection<T> LoadShuffleBag(const std::vector<Pair<T, int>>& weights,
                                                  const SaveDict<std::int32_t>& saved, NameFn&& nameOf) {
        ShuffleBagCollection<T> bag;
        std::vector<std::pair<T, int>> drawn;
        for (const auto& w : weights) {
            int count = 0;
            if (auto it = saved.find(nameOf(w.First())); it != saved.end()) {
                count = std::max(0, it->second);
                drawn.emplace_back(w.First(), count);
            }
            if (w.Second() - count > 0) bag.Add(w.First(), w.Second() - count);
        }
        for (const auto& [item, count] : drawn)
            bag.AddAsRemoved(item, count);
        return bag;
    }

    /// Per unique name, the copies drawn in the bag's current cycle; empty for a bag that just refilled.
    template <typename T, typename NameFn>
    static SaveDict<std::int32_t> SaveShuffleBag(const ShuffleBagCollection<T>& bag, NameFn&& nameOf) {
        SaveDict<std::int32_t> out;
        for (const T& item : bag.GetItemsRemovedFromBag())
            ++out[nameOf(item)];
        return out;
    }
};

}  // namespace sy
