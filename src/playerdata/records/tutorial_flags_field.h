#pragma once
// ReadTutorialFlagsField: a flag set in a data asset, written as its number or as flag names joined by
// ", ".
#include <string_view>

#include "engine/assets/field_reader.h"
#include "playerdata/records/tutorial_complete_flags.h"

namespace sy {

/// The flags under `key`, `fallback` when the key is missing or null; a bad value fails the reader.
TutorialCompleteFlags ReadTutorialFlagsField(const engine::FieldReader& r, std::string_view key,
                                             TutorialCompleteFlags fallback);

}  // namespace sy
