#include "playerdata/merge/ab_group_merger.h"

#include "core/utils/string_utils.h"
#include "playerdata/save/player_data_store.h"

namespace sy {

void ABGroupMerger::Merge(const PlayerDataStore& local, const PlayerDataStore& server, MergingInfo info) {
    const ABGroup l = local.abGroup;
    const ABGroup s = server.abGroup;
    if (l == ABGroup::Unassigned) {
        merged.abGroup = s;
        return;
    }
    if (s == ABGroup::Unassigned) {
        merged.abGroup = l;
        return;
    }
    const std::int64_t localFirst = StringUtils::GetVersionNumberFromString(local.buildVersionOfFirstInstall);
    const std::int64_t serverFirst =
        StringUtils::GetVersionNumberFromString(server.buildVersionOfFirstInstall);
    if (localFirst < serverFirst || (localFirst == serverFirst && !info.MapIsFromServer())) {
        merged.abGroup = l;
    } else {
        merged.abGroup = s;
    }
}

}  // namespace sy
