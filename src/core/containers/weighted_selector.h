#pragma once
// Draws a value with a probability proportional to its weight. Entries added in code are kept in
// non-increasing weight order; a stored selector draws in its stored order.
//
// Stored form: {"serializedObjs": [...], "serializedWeights": [...], "totalWeight": …}.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "core/seeded_random.h"
#include "engine/log/log.h"

namespace sy {

template <typename T>
class WeightedSelector {
  public:
    struct Pair {
        float Weight = 0.0f;
        T Value{};
    };

    /// Throws std::invalid_argument for a weight of 0 or below; the selector is unchanged then.
    void Add(T value, float weight) {
        if (!(weight > 0.0f)) throw std::invalid_argument("Cant have a negative weight in weighted list!");
        totalWeight_ += weight;
        // Binary search by descending weight; an equal weight goes just before the entry probed first.
        int lo = 0, hi = static_cast<int>(list_.size()) - 1;
        while (lo <= hi) {
            const int i = lo + (hi - lo) / 2;
            const float w = list_[static_cast<std::size_t>(i)].Weight;
            if (w == weight) {
                lo = i;
                break;
            }
            if (w > weight) {
                lo = i + 1;
            } else {
                hi = i - 1;
            }
        }
        list_.insert(list_.begin() + lo, Pair{weight, std::move(value)});
    }

    /// Removes the first entry holding `value`.
    void Remove(const T& value) {
        for (auto it = list_.begin(); it != list_.end(); ++it) {
            if (it->Value == value) {
                totalWeight_ -= it->Weight;
                list_.erase(it);
                return;
            }
        }
    }

    bool Any() const { return totalWeight_ > 0.0f && !list_.empty(); }

    /// A draw from the engine's global random source.
    T Select() const {
        GlobalRandomGenerator global;
        return Select(global);
    }

    /// Throws std::out_of_range "Weighted Selector is empty!" when there is no entry.
    T Select(RandomGenerator& generator) const {
        if (list_.empty()) throw std::out_of_range("Weighted Selector is empty!");
        return SelectAt(NextFloat(generator, 0.0f, totalWeight_));
    }

    /// The value that a draw of r in [0, total weight) gives.
    T SelectAt(float r) const {
        for (const Pair& p : list_) {
            if (r <= p.Weight) return p.Value;
            r -= p.Weight;
        }
        engine::Log::Error("Bad range in shuffle selector");
        return T{};
    }

    std::vector<T> Values() const {
        std::vector<T> out;
        for (const Pair& p : list_)
            out.push_back(p.Value);
        return out;
    }
    const std::vector<Pair>& list() const { return list_; }
    float totalWeight() const { return totalWeight_; }

    /// Whether the stored weights never grow from one to the next.
    bool IsSorted() const {
        for (std::size_t i = 1; i < serializedWeights_.size(); ++i)
            if (serializedWeights_[i] > serializedWeights_[i - 1]) return false;
        return true;
    }

    void OnBeforeSerialize() {
        serializedObjs_.clear();
        serializedWeights_.clear();
        for (const Pair& p : list_) {
            serializedObjs_.push_back(p.Value);
            serializedWeights_.push_back(p.Weight);
        }
    }

    /// Rebuilds the entries in stored order; missing weights count 0, extra weights are dropped.
    void OnAfterDeserialize() {
        serializedWeights_.resize(serializedObjs_.size(), 0.0f);
        list_.clear();
        totalWeight_ = 0.0f;
        for (std::size_t i = 0; i < serializedObjs_.size(); ++i) {
            list_.push_back(Pair{serializedWeights_[i], serializedObjs_[i]});
            totalWeight_ += serializedWeights_[i];
        }
    }

    friend void to_json(nlohmann::json& j, const WeightedSelector& s) {
        WeightedSelector copy = s;
        copy.OnBeforeSerialize();
        j = {{"serializedObjs", copy.serializedObjs_},
             {"serializedWeights", copy.serializedWeights_},
             {"totalWeight", copy.totalWeight_}};
    }
    friend void from_json(const nlohmann::json& j, WeightedSelector& s) {
        s.serializedObjs_.clear();
        s.serializedWeights_.clear();
        if (j.contains("serializedObjs")) j.at("serializedObjs").get_to(s.serializedObjs_);
        if (j.contains("serializedWeights")) j.at("serializedWeights").get_to(s.serializedWeights_);
        s.OnAfterDeserialize();
    }

  private:
    std::vector<Pair> list_;
    std::vector<T> serializedObjs_;
    std::vector<float> serializedWeights_;
    float totalWeight_ = 0.0f;
};

struct WeightedSelectorUtils {
    template <typename T, typename Keep>
    requires std::is_invocable_r_v<bool, Keep&, const T&>
    static WeightedSelector<T> GetSubset(const WeightedSelector<T>& selector, Keep&& keep) {
        WeightedSelector<T> out;
        for (const auto& p : selector.list())
            if (keep(p.Value)) out.Add(p.Value, p.Weight);
        return out;
    }
    template <typename T>
    static WeightedSelector<T> GetSubset(const WeightedSelector<T>& selector, const std::vector<T>& values) {
        return GetSubset(
            selector, [&](const T& v) { return std::find(values.begin(), values.end(), v) != values.end(); });
    }
    template <typename T, typename Test>
    requires std::is_invocable_r_v<bool, Test&, const T&>
    static WeightedSelector<T> GetWithout(const WeightedSelector<T>& selector, Test&& test) {
        return GetSubset(selector, [&](const T& v) { return !test(v); });
    }
    template <typename T>
    static WeightedSelector<T> GetWithout(const WeightedSelector<T>& selector, const std::vector<T>& values) {
        return GetWithout(
            selector, [&](const T& v) { return std::find(values.begin(), values.end(), v) != values.end(); });
    }
    template <typename T>
    static WeightedSelector<T> GetWithoutValue(const WeightedSelector<T>& selector, const T& removeOption) {
        return GetWithout(selector, [&](const T& v) { return v == removeOption; });
    }

    /// Up to n distinct values, each drawn from what is left after the earlier ones were taken out.
    template <typename T>
    static std::vector<T> SelectN(const WeightedSelector<T>& selector, int n) {
        std::vector<T> out;
        WeightedSelector<T> current = selector;
        while (!current.list().empty() && n > 0) {
            const T v = current.Select();
            out.push_back(v);
            --n;
            current = GetWithoutValue(current, v);
        }
        return out;
    }
};

}  // namespace sy
