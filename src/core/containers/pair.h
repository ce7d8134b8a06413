/*
 * Keeps two values and derives equality, hash, text and JSON from them, so T and U need support
 * only the operations used on the pair. Key and Value read the same members as First and Second.
 */
#pragma once
// A record of two values with value equality. Stored form: {"first": …, "second": …}.
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <string>

namespace sy {

template <typename T, typename U>
class Pair {
  public:
    Pair() = default;
    Pair(T first, U second) : first_(std::move(first)), second_(std::move(second)) {}

    const T& First() const { return first_; }
    const U& Second() const { return second_; }
    void SetFirst(T v) { first_ = std::move(v); }
    void SetSecond(U v) { second_ = std::move(v); }
    const T& Key() const { return first_; }
    const U& Value() const { return second_; }

    bool operator==(const Pair& o) const { return first_ == o.first_ && second_ == o.second_; }

    /// 31 × hash(first) + hash(second), wrapping in 32 bits.
    std::uint32_t Hash() const {
        // The weight makes order count: member hashes 1 and 2 give 31 + 2 = 33, swapped 62 + 1 =
        // 63.
        return 31u * static_cast<std::uint32_t>(std::hash<T>{}(first_)) +
               static_cast<std::uint32_t>(std::hash<U>{}(second_));
    }

    /// "[Pair(first, second)]" for members that fmt can print.
    std::string ToString() const { return fmt::format("[Pair({0}, {1})]", first_, second_); }

    friend void to_json(nlohmann::json& j, const Pair& p) {
        j = {{"first", p.first_}, {"second", p.second_}};
    }
    friend void from_json(const nlohmann::json& j, Pair& p) {
        // A missing key leaves its member as it was, so reading into a pair already in use can
        // keep an old value.
        if (j.contains("first")) j.at("first").get_to(p.first_);
        if (j.contains("second")) j.at("second").get_to(p.second_);
    }

  private:
    T first_{};
    U second_{};
};

}  // namespace sy
