/*
 * Turns the authored name of a section modifier into its enum value, and answers what a modifier
 * does to speed and how it is drawn. Both switches look at `type` first, so a speed factor set on
 * a type that doesn't use it has no effect.
 */
#include "track/track_section_modifier.h"

#include <array>
#include <string>
#include <utility>

namespace sy {

bool ParseSectionModifierType(const std::string& text, SectionModifierType& out) {
    static const std::array<std::pair<const char*, SectionModifierType>, 6> NAMES{{
        {"NO_CONNECTION", SectionModifierType::NO_CONNECTION},
        {"UNIFORM_SPEED", SectionModifierType::UNIFORM_SPEED},
        {"DIRECTIONAL_SPEED", SectionModifierType::DIRECTIONAL_SPEED},
        {"NO_STOPPING", SectionModifierType::NO_STOPPING},
        {"NO_CONNECTION_IN", SectionModifierType::NO_CONNECTION_IN},
        {"NO_CONNECTION_OUT", SectionModifierType::NO_CONNECTION_OUT},
    }};
    // The match is exact and case-sensitive. `out` is written only on a match, so a caller keeps
    // its earlier value on failure.
    for (const auto& [name, type] : NAMES) {
        if (text == name) {
            out = type;
            return true;
        }
    }
    return false;
}

float TrackSectionModifier::GetSpeedModifier(Heading heading) const {
    switch (type) {
        case SectionModifierType::UNIFORM_SPEED:
            return speedModifier;
        case SectionModifierType::DIRECTIONAL_SPEED:
            // With direction Right, speedModifier 2 and reverseSpeedModifier 0.5, a train heading
            // Right gets 2 and one heading Left gets 0.5.
            return heading == direction ? speedModifier : reverseSpeedModifier;
        default:
            return 1.0f;
    }
}

engine::Color TrackSectionModifier::GizmoColor() const {
    switch (type) {
        case SectionModifierType::NO_CONNECTION:
            return {1.0f, 0.0f, 0.0f, 1.0f};
        case SectionModifierType::UNIFORM_SPEED:
        case SectionModifierType::DIRECTIONAL_SPEED:
            return {0.0f, 1.0f, 0.0f, 1.0f};
        case SectionModifierType::NO_STOPPING:
            return {1.0f, 0.0f, 1.0f, 1.0f};
        // NO_CONNECTION_IN and NO_CONNECTION_OUT end up here.
        default:
            return engine::Color::White();
    }
}

}  // namespace sy
