#pragma once
// The direction of travel along a track: Right follows the growing spline parameter (+1), Left goes
// against it (−1). OptionalHeading adds None: either way.
#include <nlohmann/json.hpp>

namespace sy {

enum class Heading : int { Right = 0, Left = 1 };
enum class OptionalHeading : int { Right = 0, Left = 1, None = 2 };

struct HeadingUtils {
    /// +1 for Right, −1 otherwise.
    static float GetValue(Heading h) { return h == Heading::Right ? 1.0f : -1.0f; }
    static float Value(Heading h) { return GetValue(h); }
    static Heading Not(Heading h) { return h == Heading::Right ? Heading::Left : Heading::Right; }
    static Heading Opposite(Heading h) { return Not(h); }
    /// Right or Left with equal chance, from the engine's global random source.
    static Heading RandomHeading();
};

struct OptHeadingUtils {
    /// The same-numbered Heading; callers test for None first (None gives Right, and logs an error).
    static Heading ToHeading(OptionalHeading h);
    static Heading GetHeadingOrRandom(OptionalHeading h) {
        return h == OptionalHeading::None ? HeadingUtils::RandomHeading() : static_cast<Heading>(h);
    }
};

// Stored as their numbers.
inline void to_json(nlohmann::json& j, Heading h) {
    j = static_cast<int>(h);
}
void from_json(const nlohmann::json& j, Heading& h);
inline void to_json(nlohmann::json& j, OptionalHeading h) {
    j = static_cast<int>(h);
}
void from_json(const nlohmann::json& j, OptionalHeading& h);

}  // namespace sy
