/*
 * Maps system finger ids to small numbers through a slot list searched from the front.
 */
#include "engine/app/finger_ids.h"

#include <algorithm>

namespace engine {

int FingerIds::IdFor(std::int64_t systemId, bool lifted) {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i] == systemId) {
            // The slot is emptied, not erased, so later fingers keep their numbers: with 1 and 2
            // down, lifting 1 leaves 2 as 2.
            if (lifted) slots_[i].reset();
            return static_cast<int>(i) + 1;
        }
    }
    auto free = std::find(slots_.begin(), slots_.end(), std::nullopt);
    if (free == slots_.end()) free = slots_.insert(slots_.end(), std::nullopt);
    if (!lifted) *free = systemId;
    return static_cast<int>(free - slots_.begin()) + 1;
}

int FingerIds::count() const {
    return static_cast<int>(
        std::count_if(slots_.begin(), slots_.end(), [](const auto& s) { return s.has_value(); }));
}

}  // namespace engine
