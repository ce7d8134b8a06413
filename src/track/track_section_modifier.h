#pragma once
// TrackSectionModifier: an authored stretch of a track that changes how trains may use it (no connections
// in or out, no stopping) or how fast they run on it.
#include <string>

#include "core/containers/ranges.h"
#include "core/heading.h"
#include "engine/math/types.h"

namespace sy {

enum class SectionModifierType : int {
    NO_CONNECTION = 0,
    UNIFORM_SPEED = 1,
    DIRECTIONAL_SPEED = 2,
    NO_STOPPING = 3,
    NO_CONNECTION_IN = 4,
    NO_CONNECTION_OUT = 5,
};

/// "NO_CONNECTION" … "NO_CONNECTION_OUT"; false for any other text.
bool ParseSectionModifierType(const std::string& text, SectionModifierType& out);

struct TrackSectionModifier {
    float start() const { return range.from; }
    float end() const { return range.to; }
    /// start ≤ p ≤ end.
    bool Contains(float p) const { return start() <= p && p <= end(); }
    /// UNIFORM_SPEED: speedModifier; DIRECTIONAL_SPEED: speedModifier in `direction`, else
    /// reverseSpeedModifier; 1 for every other type.
    float GetSpeedModifier(Heading heading) const;
    /// The editor's drawing colour.
    engine::Color GizmoColor() const;

    SectionModifierType type = SectionModifierType::NO_CONNECTION;
    FloatRange range{0.0f, 1.0f};
    Heading direction = Heading::Right;
    float speedModifier = 1.0f;
    float reverseSpeedModifier = 1.0f;
};

}  // namespace sy
