/*
 * Converts a save to upload entries and back. On the way out the save's JSON is grouped by the key
 * table, through a fast token path or a slower tree path that serves as fallback, and each group
 * is chunked and counted. On the way in the counts drive the joining of chunks, the groups are
 * parsed and the merged group is dissolved into top-level members before the save is read. Both
 * directions rely on the same table, so a change to it alters what earlier uploads can be rebuilt
 * into.
 */
#include "backend/player_data_adapter.h"

#include <algorithm>

#include "engine/assets/json_text_check.h"
#include "engine/log/log.h"
#include "playerdata/codec/save_fast_codec.h"
#include "playerdata/player_progression_helper.h"

namespace sy {

bool PlayFabJsonKeyMappingEntry::requiresParentRemapping() const {
    // The string view makes this compare characters; comparing the two pointers would compare
    // addresses. "platform" lies in "mergedField" and needs remapping, "tiles" is its own group
    // and does not.
    return std::string_view(originalKey) != parentKey;
}

const std::vector<PlayFabJsonKeyMappingEntry>& PlayFabPlayerDataAdapter::KeyMapping() {
    // Built once and never changed afterwards, so the entry pointers handed out by the lookups
    // stay valid for the life of the program.
    static const std::vector<PlayFabJsonKeyMappingEntry> table = [] {
        std::vector<PlayFabJsonKeyMappingEntry> t;
        const char* mergedFirst[] = {"saveInfoData",
                                     "lastPlayedLocation",
                                     "totalTrains",
                                     "savedVersion",
                                     "savedCloudVersion",
                                     "lastPlayedBuildVersion",
                                     "buildVersionOfFirstInstall",
                                     "isNewPlayer",
                                     "lastUsedPlayfabDeviceID",
                                     "platform",
                                     "currencyBalance"};
        for (const char* k : mergedFirst)
            t.push_back({k, MERGED_FIELD});
        t.push_back({"levelProgress", "levelProgress"});
        t.push_back({"factoryProgress", "factoryProgress"});
        for (const char* k : {"playerHighscores", "shipmentTrains", "riggedBagData", "tileBagSaveData",
                              "objectiveProgress", "tileTraderSaveData", "tutorialProgress"})
            t.push_back({k, MERGED_FIELD});
        t.push_back({"tiles", "tiles"});
        for (const char* k :
             {"dailyProgress", "playerSeeds", "queuedContainerRewards", "objSaveData", "customObjSaveData",
              "cosmeticsData", "gachaResultData", "iapTransactionMemory", "gachaPityCounter",
              "stringDataStore", "intDataStore", "floatDataStore", "boolDataStore", "timeStampKeyStore",
              "builtTileBridges", "ABGroup", "consentLog"})
            t.push_back({k, MERGED_FIELD});
        return t;
    }();
    return table;
}

const PlayFabJsonKeyMappingEntry* PlayFabPlayerDataAdapter::GetMappingEntry(const std::string& saveKey) {
    for (const auto& e : KeyMapping()) {
        if (saveKey == e.originalKey) return &e;
    }
    return nullptr;
}

const PlayFabJsonKeyMappingEntry* PlayFabPlayerDataAdapter::GetMappingEntryForParent(
    const std::string& groupKey) {
    // Several keys can share a group, and the first in table order is returned: "mergedField"
    // gives the entry of "saveInfoData".
    for (const auto& e : KeyMapping()) {
        if (groupKey == e.parentKey) return &e;
    }
    return nullptr;
}

const std::vector<std::string>& PlayFabPlayerDataAdapter::ParentKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (const auto& e : KeyMapping()) {
            // The linear search keeps first-appearance order, giving "mergedField",
            // "levelProgress", "factoryProgress", "tiles".
            if (std::find(k.begin(), k.end(), e.parentKey) == k.end()) k.emplace_back(e.parentKey);
        }
        return k;
    }();
    return keys;
}

namespace {

using GroupTexts = std::vector<std::pair<std::string, std::string>>;

// Groups in order of creation: a member of a remapped group goes into that group's object; any other
// member is a group of its own. Each group's text is what the save writer gives for its part of the tree.
void GroupsThroughTree(const std::string& text, GroupTexts& out) {
    const SaveJson whole = SaveJson::parse(text);
    SaveJson groups = SaveJson::object();
    for (const auto& [key, value] : whole.items()) {
        const PlayFabJsonKeyMappingEntry* entry = PlayFabPlayerDataAdapter::GetMappingEntry(key);
        if (entry && entry->requiresParentRemapping()) {
            // Indexing creates the group's object when its first member arrives.
            groups[entry->parentKey][key] = value;
        } else {
            groups[key] = value;
        }
    }
    // The token path may have added some groups before giving up, so its partial output must go
    // first.
    out.clear();
    for (const auto& [key, value] : groups.items())
        out.emplace_back(key, SaveJsonWriter::Write(value));
}

// The same groups written straight from the text's tokens, without the tree (a whole save takes tens of
// milliseconds to parse into one). False for a text whose tree would differ from its tokens (a member
// named twice, a member named like a group), which goes through the tree instead.
bool GroupsFromTokens(const std::string& text, GroupTexts& out) {
    const std::optional<SaveTextTape> tape = SaveTextTape::Parse(text);
    // Text that does not parse, a root that is not an object and repeated keys are all left to the
    // tree path.
    if (!tape || (*tape)[0].kind != SaveTextTape::Kind::Object || !save_fast::UniqueKeys(*tape, 0))
        return false;
    struct Group {
        std::string name;
        bool remapped = false;
        std::vector<std::uint32_t> members;  // key tokens
    };
    std::vector<Group> groups;
    const auto find = [&](const std::string& name) -> Group* {
        for (Group& g : groups)
            if (g.name == name) return &g;
        return nullptr;
    };
    const SaveTextTape& t = *tape;
    // Token i is a key and i + 1 its value; the value's next index skips everything nested in it,
    // so only top-level members are visited. The root's own next index marks the end.
    for (std::uint32_t i = 1; i < t[0].next; i = t[i + 1].next) {
        const std::string key(t[i].view());
        const PlayFabJsonKeyMappingEntry* entry = PlayFabPlayerDataAdapter::GetMappingEntry(key);
        const bool remapped = entry && entry->requiresParentRemapping();
        const std::string name = remapped ? entry->parentKey : key;
        Group* group = find(name);
        // Only remapped members may share a group. If "platform" has already opened "mergedField",
        // a top-level member itself named "mergedField" would collide with it, and the tree path
        // decides the result.
        if (group && (!remapped || !group->remapped)) return false;
        // Growing the vector can move its groups, so the pointer is used only within this pass and
        // looked up afresh for the next key.
        if (!group) group = &groups.emplace_back(Group{name, remapped, {}});
        group->members.push_back(i);
    }
    out.clear();
    std::string value;  // one buffer for every group: the largest is most of the text
    value.reserve(text.size());
    try {
        for (const Group& g : groups) {
            value.clear();
            if (!g.remapped) {
                // A group that is not remapped has exactly one member, as a second was refused
                // above; its value is written without a wrapping object.
                save_fast::WriteTokens(t, g.members.front() + 1, value);
            } else {
                value.push_back('{');
                for (std::uint32_t key : g.members) {
                    // Key token numbers are unique, so comparing with the first one puts a comma
                    // before every member but the first.
                    if (key != g.members.front()) value.push_back(',');
                    SaveJsonWriter::WriteString(t[key].view(), value);
                    value.push_back(':');
                    save_fast::WriteTokens(t, key + 1, value);
                }
                value.push_back('}');
            }
            out.emplace_back(g.name, value);
        }
    } catch (const SaveFastReadMiss&) {
        // A miss part way through is no error to the caller: returning false sends the same text
        // through the tree.
        return false;
    }
    return true;
}

}  // namespace

UserDataEntries PlayFabPlayerDataAdapter::DictionaryFromPlayerData(PlayerDataStore& save) {
    const std::string text = save.ToJSON();
    if (text.size() > MAX_REQUEST_SIZE)
        engine::Log::Warning("PlayerData may exceed PlayFab request size limit");
    GroupTexts groups;
    if (!GroupsFromTokens(text, groups)) GroupsThroughTree(text, groups);
    UserDataEntries entries;
    SaveJson counts = SaveJson::object();
    for (const auto& [key, value] : groups)
        counts[key] = Chunking::AddString(entries, key, value);
    entries[CHUNK_COUNTS_KEY] = SaveJsonWriter::Write(counts);
    return entries;
}

PlayerDataStore PlayFabPlayerDataAdapter::PlayerDataFromDictionary(const UserDataEntries& entries) {
    // Starting from an empty object lets entries without any chunk counts through: each group then
    // takes the uncounted branch below.
    SaveJson counts = SaveJson::object();
    if (const auto it = entries.find(CHUNK_COUNTS_KEY); it != entries.end()) {
        if (engine::JsonTextCheck::NestingError(it->second))
            throw PlayerDataRebuildError("the chunk counts are nested too deep");
        // With exceptions off, bad text yields a discarded value. That is not an object either, so
        // the next check covers both cases.
        counts = SaveJson::parse(it->second, nullptr, false);
        if (!counts.is_object()) throw PlayerDataRebuildError("the chunk counts are not a JSON object");
    }
    SaveJson whole = SaveJson::object();
    std::string joined;
    joined.reserve(MAX_REQUEST_SIZE);
    // Only the table's group keys are looked up; any other entry in the user data is ignored.
    for (const std::string& group : ParentKeys()) {
        const auto count = counts.find(group);
        if (count != counts.end()) {
            // A negative number, a fraction, a string or 0 is refused before it can be used as a
            // number of chunks.
            if (!count->is_number_unsigned() || count->get<std::uint64_t>() == 0)
                throw PlayerDataRebuildError("the chunk count of \"" + group + "\" is not a count");
            if (!Chunking::GetString(entries, group, count->get<std::size_t>(), joined))
                throw PlayerDataRebuildError("a chunk of \"" + group + "\" is missing");
        } else if (entries.find(group) == entries.end() || Chunking::IsContinuationKey(group)) {
            // An absent group is not an error here. The check after the loop insists on the merged
            // fields, while the other groups may be missing.
            continue;
        } else {
            joined = Chunking::GetString(entries, group);
        }
        // The groups become members of one save: together they stay within the readers' depth.
        if (std::optional<std::string> tooDeep =
                engine::JsonTextCheck::NestingError(joined, engine::JsonTextCheck::MAX_DEPTH - 1))
            throw PlayerDataRebuildError("the group \"" + group + "\" is " + *tooDeep);
        SaveJson value = SaveJson::parse(joined, nullptr, false);
        if (value.is_discarded()) throw PlayerDataRebuildError("the group \"" + group + "\" is not JSON");
        whole[group] = std::move(value);
    }
    // Without the group of merged fields there is no save, only parts of one: a save rebuilt from them
    // would hold a new player's values and must never compete with a real one.
    if (!whole.contains(MERGED_FIELD) || !whole[MERGED_FIELD].is_object())
        throw PlayerDataRebuildError("the group \"mergedField\" is missing");
    // Dissolves the merged group: {"mergedField": {"platform": 1}, "tiles": 2} becomes a save with
    // "tiles" and "platform" side by side.
    for (const auto& entry : KeyMapping()) {
        if (!entry.requiresParentRemapping()) continue;
        const auto group = whole.find(entry.parentKey);
        if (group == whole.end() || !group->is_object()) continue;
        // The members are moved out first, because erasing the group destroys the value the
        // iterator points to.
        SaveJson members = std::move(*group);
        whole.erase(entry.parentKey);
        for (auto& [key, value] : members.items()) {
            // A top-level group already present wins over a merged member of the same name.
            if (!whole.contains(key)) whole[key] = std::move(value);
        }
        // The table remaps into a single group, so one pass is enough. A second remapped group in
        // the table would need this loop to go on.
        break;
    }
    std::optional<PlayerDataStore> save;
    try {
        save = PlayerDataStore::FromJSON(SaveJsonWriter::Write(whole));
    } catch (const SaveReadError& e) {
        // A save reader failure is turned into the rebuild error, so callers can handle unusable
        // user data through one exception type.
        throw PlayerDataRebuildError(std::string("the rebuilt save cannot be read: ") + e.what());
    }
    if (!save) throw PlayerDataRebuildError("the rebuilt save is empty");
    return std::move(*save);
}

}  // namespace sy
