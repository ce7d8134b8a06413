#pragma once
// How the save writes a tutorial flag set, and how it reads every form a save may hold.
//
// Written as the save writes enumeration values: the member's name when the set is exactly one member
// ("NONE" for no flag), else the names of the set flags in ascending order joined by ", "; a set with a
// bit that has no name (bits 30 and 31) is written as its number, so that no bit is ever dropped.
//
// Read leniently, because one bad flag must never cost the player the whole save: names in any order and
// spacing, numbers (as JSON numbers or as text) and null are accepted; an unknown or renamed name, or a
// value of the wrong kind, is logged as a warning naming the field and ignored.
#include <string_view>

#include "playerdata/records/tutorial_complete_flags.h"
#include "playerdata/save/save_json_writer.h"

namespace sy {

SaveJson TutorialFlagsToSaveJson(TutorialCompleteFlags flags);
/// `field` names the member in warnings ("tutorialProgress.flags").
TutorialCompleteFlags TutorialFlagsFromSaveJson(const SaveJson& json, std::string_view field);

}  // namespace sy
