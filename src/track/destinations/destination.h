#pragma once
// Destination: the label of a train, gate, cargo or exit sign ("1" to "7", or the wildcard "*" that matches
// every exit), compared and hashed by its text.
#include <cstddef>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace sy {

class Destination {
  public:
    static constexpr const char* WILDCARD = "*";
    /// The shared wildcard destination.
    static const Destination& Wildcard();

    /// The wildcard.
    Destination() : label(WILDCARD) {}
    explicit Destination(std::string label_) : label(std::move(label_)) {}
    explicit Destination(const char* label_) : label(label_ ? label_ : "") {}
    /// The number's decimal text.
    explicit Destination(int number) : label(std::to_string(number)) {}

    /// A new wildcard destination.
    static Destination empty() { return Destination(); }
    /// A new destination labelled "1".
    static Destination Default() { return Destination("1"); }

    /// The label is not empty.
    bool IsValid() const { return !label.empty(); }
    bool IsWildcard() const { return this == &Wildcard() || label == WILDCARD; }
    /// 1 to 7 for the labels "1" to "7"; 0 for every other label, the wildcard included.
    int GetDestinationNumber() const;
    Destination Clone() const { return Destination(label); }

    /// Exact text equality ("03" is not "3").
    bool operator==(const Destination& o) const { return label == o.label; }
    std::size_t GetHashCode() const { return std::hash<std::string>{}(label); }
    /// "[Dest'n:{label}]".
    std::string ToString() const;

    std::string label;
};

// Authored as the label text; a number is read as its decimal text.
void to_json(nlohmann::json& j, const Destination& d);
void from_json(const nlohmann::json& j, Destination& d);

}  // namespace sy

template <>
struct std::hash<sy::Destination> {
    std::size_t operator()(const sy::Destination& d) const noexcept { return d.GetHashCode(); }
};
