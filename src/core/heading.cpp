/*
 * Turns random draws, optional headings and stored numbers into headings; unusable input is logged
 * and replaced by a fixed value instead of throwing.
 */
#include "core/heading.h"

#include "engine/assets/field_reader.h"
#include "engine/log/log.h"
#include "engine/math/random.h"

namespace sy {

Heading HeadingUtils::RandomHeading() {
    return engine::Random::value() < 0.5f ? Heading::Right : Heading::Left;
}

Heading OptHeadingUtils::ToHeading(OptionalHeading h) {
    if (h == OptionalHeading::None) {
        engine::Log::Error("OptionalHeading None has no Heading; using Right");
        return Heading::Right;
    }
    // The cast relies on Right and Left having the same numbers in both enums.
    return static_cast<Heading>(h);
}

void from_json(const nlohmann::json& j, Heading& h) {
    // Anything without an exact int value becomes −1, which the range check rejects. A JSON 1.0 is
    // a float, so it gives Right, not Left.
    const int v = j.is_number_integer() ? engine::ExactInt(j).value_or(-1) : -1;
    if (v != 0 && v != 1) {
        engine::Log::Error("Bad Heading {0}; using Right", j.dump());
        h = Heading::Right;
        return;
    }
    h = static_cast<Heading>(v);
}

void from_json(const nlohmann::json& j, OptionalHeading& h) {
    const int v = j.is_number_integer() ? engine::ExactInt(j).value_or(-1) : -1;
    // Here 2 is valid and means None.
    if (v < 0 || v > 2) {
        engine::Log::Error("Bad OptionalHeading {0}; using None", j.dump());
        h = OptionalHeading::None;
        return;
    }
    h = static_cast<OptionalHeading>(v);
}

}  // namespace sy
