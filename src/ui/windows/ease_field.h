#pragma once
// Reading an easing of the tweening library from authored data by its name ("QuadOut").
#include <string_view>

#include "engine/assets/field_reader.h"
#include "engine/tween/ease.h"

namespace engine {
class FieldReader;
}

namespace sy {

/// The easing named in `key`; `fallback` when the field is missing, or (logged) names no easing.
engine::EaseType ReadEaseField(const engine::FieldReader& r, std::string_view key, engine::EaseType fallback);

}  // namespace sy
