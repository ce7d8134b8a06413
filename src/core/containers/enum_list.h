#pragma once
// A table from the members of an enumeration to values, authored with its owner and kept as two parallel
// arrays: the keys `enumList` and the values `valueList`. Lookups go by the stored key, so entries in
// another order than the members, or members added after the table was authored, still read right (a
// member without an entry reads as the default value).
//
// Stored form: {"enumList": [member values…], "valueList": [values…]}.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/containers/list_utils.h"
#include "engine/log/log.h"

namespace sy {

/// Lets tools recognise every enum list, whatever its types.
struct IEnumListBase {
    virtual ~IEnumListBase() = default;
};

template <typename T, typename U>
class EnumList : public IEnumListBase {
    static_assert(std::is_enum_v<T>, "an enum list is keyed by an enumeration");

  public:
    EnumList() = default;
    /// Keys and values pair by position; a longer array is cut to the other's length (and logged).
    EnumList(std::vector<T> enumList, std::vector<U> valueList)
        : enumList_(std::move(enumList)), valueList_(std::move(valueList)) {
        KeepPairs();
    }

    int Count() const { return static_cast<int>(enumList_.size()); }

    /// The value of the first entry keyed enumValue; the default value when there is none.
    U Get(T enumValue) const {
        for (std::size_t i = 0; i < enumList_.size(); ++i)
            if (enumList_[i] == enumValue) return valueList_[i];
        return U{};
    }
    /// The value at index clamped to the entries; std::out_of_range on an empty list.
    U Get(int index) const { return ListUtils::GetClamped(valueList_, index); }
    /// The key at index clamped to the entries; std::out_of_range on an empty list.
    T GetKey(int index) const { return ListUtils::GetClamped(enumList_, index); }

    const std::vector<T>& enumList() const { return enumList_; }
    const std::vector<U>& valueList() const { return valueList_; }

    friend void to_json(nlohmann::json& j, const EnumList& e) {
        using Underlying = std::underlying_type_t<T>;
        nlohmann::json keys = nlohmann::json::array();
        for (T k : e.enumList_)
            keys.push_back(static_cast<Underlying>(k));
        j = {{"enumList", std::move(keys)}, {"valueList", e.valueList_}};
    }
    /// Missing arrays read as empty; arrays of unequal length keep the pairs they share (logged).
    friend void from_json(const nlohmann::json& j, EnumList& e) {
        using Underlying = std::underlying_type_t<T>;
        e.enumList_.clear();
        e.valueList_.clear();
        if (j.contains("enumList"))
            for (const auto& k : j.at("enumList"))
                e.enumList_.push_back(static_cast<T>(k.get<Underlying>()));
        if (j.contains("valueList")) j.at("valueList").get_to(e.valueList_);
        e.KeepPairs();
    }

  private:
    void KeepPairs() {
        if (enumList_.size() == valueList_.size()) return;
        engine::Log::Error("Enum list with {0} keys and {1} values; keeping the first {2} pairs",
                           enumList_.size(), valueList_.size(),
                           std::min(enumList_.size(), valueList_.size()));
        const std::size_t n = std::min(enumList_.size(), valueList_.size());
        enumList_.erase(enumList_.begin() + static_cast<std::ptrdiff_t>(n), enumList_.end());
        valueList_.erase(valueList_.begin() + static_cast<std::ptrdiff_t>(n), valueList_.end());
    }

    std::vector<T> enumList_;
    std::vector<U> valueList_;
};

}  // namespace sy
