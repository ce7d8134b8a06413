/*
 * Reads a flag set strictly, for data assets: a wrong type, an out-of-range number or an unknown
 * name is reported through the reader's Fail, where the save's reader would warn and go on.
 */
#include "playerdata/records/tutorial_flags_field.h"

#include <cstdint>
#include <optional>
#include <string>

#include <fmt/format.h>

namespace sy {

TutorialCompleteFlags ReadTutorialFlagsField(const engine::FieldReader& r, std::string_view key,
                                             TutorialCompleteFlags fallback) {
    if (!r.Has(key) || r.json().at(key).is_null()) return fallback;
    const nlohmann::json& j = r.json().at(key);
    if (j.is_number_integer()) {
        const std::int64_t n = j.get<std::int64_t>();
        // The limit is 1 << 30, so 1073741823 (all named bits) passes while 1073741824 and
        // negative numbers fail.
        if (n < 0 || n >= (std::int64_t{1} << 30))
            r.Fail(key, fmt::format("flags must be a set of bits 0 to 29, got {0}", n));
        return static_cast<TutorialCompleteFlags>(static_cast<std::int32_t>(n));
    }
    if (!j.is_string())
        r.Fail(key, std::string("expected a flag number or flag names, got ") + j.type_name());
    // Names are OR'd together, so order and repeats do not matter, and a text without any pieces
    // gives NONE.
    TutorialCompleteFlags flags = TutorialCompleteFlags::NONE;
    for (const std::string_view piece :
         TutorialCompleteFlagsUtils::SplitNames(j.get_ref<const std::string&>())) {
        const std::optional<TutorialCompleteFlags> flag = TutorialCompleteFlagsUtils::FromName(piece);
        if (!flag) r.Fail(key, fmt::format("unknown tutorial flag '{0}'", piece));
        // Reading *flag without a further check relies on Fail not returning.
        flags |= *flag;
    }
    return flags;
}

}  // namespace sy
