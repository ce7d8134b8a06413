/*
 * Finds an easing by comparing the authored name with each known one in turn.
 */
#include "ui/windows/ease_field.h"

#include <string>

#include "engine/assets/field_reader.h"
#include "engine/log/log.h"

namespace sy {

engine::EaseType ReadEaseField(const engine::FieldReader& r, std::string_view key,
                               engine::EaseType fallback) {
    if (!r.Has(key)) return fallback;
    const std::string name = r.Get<std::string>(key, std::string());
    // Relies on the easing values running from 0 without gaps. The comparison is exact, so case
    // matters.
    for (int i = 0; i < engine::EASE_TYPE_COUNT; ++i) {
        const auto e = static_cast<engine::EaseType>(i);
        if (engine::EaseTypeName(e) == name) return e;
    }
    engine::Log::Error("{0}: field '{1}': unknown easing '{2}'", r.file(), key, name);
    return fallback;
}

}  // namespace sy
