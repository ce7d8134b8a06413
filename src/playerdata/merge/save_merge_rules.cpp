// The merge rules of the save and of a city's progress, one per saved field in the order they run.
#include "playerdata/merge/save_merge_rules.h"

#include <algorithm>

#include "core/containers/list_utils.h"
#include "engine/log/log.h"
#include "playerdata/merge/ab_group_merger.h"
#include "playerdata/merge/find_near.h"
#include "playerdata/merge/save_record_merges.h"
#include "playerdata/save/player_data_store.h"

namespace sy {

namespace {

using P = PlayerDataStore;
using L = LevelProgress;

/// City by city over the union of keys (local first): a side without the city counts as a new record;
/// each city's two records merge field by field into a new record of the merged dictionary.
class LevelProgressDictionaryMerger final : public IMergeable<SaveDict<LevelProgress>> {
  public:
    // Keeps a reference to the dictionary it writes, so the record that owns the target must
    // outlive this merger.
    explicit LevelProgressDictionaryMerger(SaveDict<LevelProgress>& target) : into(target) {}
    void Merge(const SaveDict<LevelProgress>& local, const SaveDict<LevelProgress>& server,
               MergingInfo info) override {
        // Stands in for a city that one side lacks. The rules still run against its defaults: for
        // a city known only to the server while the map is local, the totals can come from the
        // server, but isConnected, isDiscovered and the cargo lists are those of a new record.
        const LevelProgress empty;
        SaveDict<LevelProgress> merged;
        // The place in the joined key list is only a hint. Once the two copies list their cities
        // differently it points at another key, and FindNear falls back to the search by key.
        std::size_t place = 0;
        for (const std::string& key : ListUtils::GetAllKeys(local, server)) {
            const auto l = FindNear(local, place, key);
            const auto s = FindNear(server, place, key);
            ++place;
            LevelProgress city;
            city.Merge(l == local.end() ? empty : l->second, s == server.end() ? empty : s->second, info);
            merged.emplace_back(key, std::move(city));
        }
        // Assigned only after each city has merged, so an exception from a city leaves the target
        // as it was.
        into = std::move(merged);
    }
    SaveDict<LevelProgress>& into;
};

// Pairs levels by position, not by their stored number, and keeps the best of both sides. With 3
// levels on one side and 5 on the other the result has 5, the last two merged against an empty
// entry.
std::vector<LevelProgress::CityLevelStats> MergeCityLevels(
    const std::vector<LevelProgress::CityLevelStats>& a, const std::vector<LevelProgress::CityLevelStats>& b,
    MergingInfo) {
    std::vector<LevelProgress::CityLevelStats> out;
    const std::size_t n = std::max(a.size(), b.size());
    // The loop below writes out[i] without growing the list, so it must hold n entries from here
    // on.
    LevelProgress::PopulateCityLevels(out, static_cast<int>(n));
    const LevelProgress::CityLevelStats none{};
    for (std::size_t i = 0; i < n; ++i) {
        const auto& l = i < a.size() ? a[i] : none;
        const auto& s = i < b.size() ? b[i] : none;
        // Numbered anew from the position: index 0 is level 1.
        out[i].level = static_cast<std::int32_t>(i) + 1;
        out[i].complete = l.complete || s.complete;
        out[i].bestStarsCollectedPercent = std::max(l.bestStarsCollectedPercent, s.bestStarsCollectedPercent);
        // A reward claimed on either side stays claimed, so merging does not offer it a second
        // time.
        out[i].claimedReward = l.claimedReward || s.claimedReward;
    }
    return out;
}

template <typename V>
V Larger(const V& a, const V& b) {
    return a > b ? a : b;
}

}  // namespace

// One rule per saved field of a city, each holding a reference to this record, so the list must
// not be used after the record is gone. A new saved field needs its rule here: Merge compares the
// list's size with the field count and throws before running anything when they differ. Names are
// checked later, when a rule first looks up its field, so a misspelt name or a wrong type shows
// only during a merge.
MergerList<LevelProgress> LevelProgress::CreateMergers() {
    L& m = *this;
    MergerList<L> list;
    list.push_back(Merging::MaxInt(m, "totalTrains"));
    list.push_back(Merging::MaxInt(m, "totalFreightDelivered"));
    list.push_back(Merging::MaxInt(m, "roundsPlayed"));
    list.push_back(Merging::MaxInt(m, "totalCoinsEarned"));
    list.push_back(Merging::FromChosenMap<std::vector<WaitingPlayableCargo>>(m, "playableCargo"));
    list.push_back(Merging::FromChosenMap<MultiCargoList>(m, "collectableCargo"));
    list.push_back(Merging::FromChosenMap<bool>(m, "isConnected"));
    list.push_back(Merging::FromChosenMap<bool>(m, "isDiscovered"));
    list.push_back(std::make_unique<LambdaFieldMerger<L, std::vector<CityLevelStats>>>(m, "cityLevels",
                                                                                       MergeCityLevels));
    // Joined from both sides, so an objective completed in this city on either device survives,
    // unlike the save-wide objectiveProgress, which comes whole from the chosen side.
    list.push_back(Merging::FieldUsingType<ObjectiveProgressMap>(m, "objectiveProgress"));
    list.push_back(Merging::MaxInt(m, "selectedCityLevel"));
    return list;
}

// Rules run in the order they are listed. Those made with FromChosenMap take their field whole
// from the side that gives the map, so the fields that describe the map stay consistent with each
// other; the others combine both sides or follow a rule of their own.
MergerList<PlayerDataStore> PlayerDataStore::CreateMergers() {
    P& m = *this;
    MergerList<P> list;
    // Stands first so that a version mismatch throws before another rule has written to the
    // record.
    list.push_back(Merging::ThrowExceptionIfDifferentSavedVersion(m, "savedVersion", VERSION));
    list.push_back(Merging::FromChosenMap<std::int32_t>(m, "savedCloudVersion"));
    list.push_back(Merging::LogErrorIfDifferentPlatform<RuntimePlatform>(m, "platform"));
    list.push_back(Merging::FromChosenMap<MapCoord>(m, "lastPlayedLocation"));
    list.push_back(Merging::MaxInt(m, "totalTrains"));
    list.push_back(Merging::FromChosenMap<std::string>(m, "lastPlayedBuildVersion"));
    list.push_back(Merging::FromChosenMap<std::string>(m, "buildVersionOfFirstInstall"));
    list.push_back(Merging::FromChosenMap<std::string>(m, "lastUsedPlayfabDeviceID"));
    // The player counts as new only if both copies say so.
    list.push_back(Merging::AndBool(m, "isNewPlayer"));
    list.push_back(Merging::DictionaryFieldUsingType<PerDeviceInt>(m, "currencyBalance"));
    // This merger writes straight into m.levelProgress, while the name is used only to read the
    // two copies; both must mean the same field.
    list.push_back(Merging::FieldUsingMerger<SaveDict<LevelProgress>>(
        m, "levelProgress", std::make_unique<LevelProgressDictionaryMerger>(m.levelProgress)));
    list.push_back(Merging::FromChosenMap<SaveDict<FactoryProgressData>>(m, "factoryProgress"));
    list.push_back(Merging::FieldUsingType<HighscoreTable>(m, "playerHighscores"));
    list.push_back(Merging::FieldUsingType<ShipmentTrainData>(m, "shipmentTrains"));
    list.push_back(Merging::FromChosenMap<SaveDict<RiggedBagPullData>>(m, "riggedBagData"));
    list.push_back(Merging::FromChosenMap<SaveDict<TileBagSavedData>>(m, "tileBagSaveData"));
    list.push_back(Merging::FromChosenMap<ObjectiveProgressMap>(m, "objectiveProgress"));
    list.push_back(Merging::FieldUsingType<TileTraderSaveData>(m, "tileTraderSaveData"));
    list.push_back(Merging::FieldUsingType<TutorialProgressData>(m, "tutorialProgress"));
    list.push_back(Merging::FromChosenMap<std::vector<TileDefinition>>(m, "tiles"));
    list.push_back(Merging::FieldUsingType<DailyProgress>(m, "dailyProgress"));
    list.push_back(Merging::FieldUsingType<RandomSeeds>(m, "playerSeeds"));
    list.push_back(Merging::FieldUsingType<QueuedContainerRewards>(m, "queuedContainerRewards"));
    list.push_back(Merging::FieldUsingType<ObjectiveDistributorSaveData>(m, "objSaveData"));
    list.push_back(
        Merging::FromChosenMap<SaveDict<CustomObjectiveDistributorSaveData>>(m, "customObjSaveData"));
    list.push_back(Merging::FieldUsingType<UnlockedTrainCosmetics>(m, "cosmeticsData"));
    list.push_back(Merging::DictionaryFieldUsingType<PerDeviceInt>(m, "gachaResultData"));
    list.push_back(Merging::DictionaryFieldUsingType<PerDeviceInt>(m, "iapTransactionMemory"));
    // Counters of 7 and 4 under one key give 7; a key on one side only keeps its value.
    list.push_back(Merging::DictionaryMerge<std::int32_t>(m, "gachaPityCounter", Larger<std::int32_t>));
    list.push_back(Merging::DictionaryMerge<std::string>(m, "stringDataStore", Merging::MergeString));
    list.push_back(Merging::DictionaryMerge<std::int32_t>(m, "intDataStore", Larger<std::int32_t>));
    list.push_back(Merging::DictionaryMerge<float>(m, "floatDataStore", Larger<float>));
    // The "and" applies only to keys that both sides hold: true and false give false, but a true
    // that one side alone holds stays true.
    list.push_back(Merging::DictionaryMerge<bool>(m, "boolDataStore", Merging::MergeBoolDefaultFalse));
    // Stamps merge apart from the map, so the merged "SaveTileUTC" is the later of the two even
    // when the tiles come from the other side.
    list.push_back(Merging::DictionaryMerge<DateTime>(m, "timeStampKeyStore", Merging::MergeDateTime));
    list.push_back(Merging::FromChosenMap<StoredTrackTileBridges>(m, "builtTileBridges"));
    // Works on whole records rather than a named field, yet fills one place in the list and so
    // counts as one rule in the size check.
    list.push_back(Merging::CastToObjectMergeable<P>(std::make_unique<ABGroupMerger>(m)));
    list.push_back(Merging::FieldUsingType<ConsentLog>(m, "consentLog"));
    list.push_back(Merging::FromChosenMap<PlayerDataInfo>(m, "saveInfoData"));
    return list;
}

// Only builds the rules, bound to a throwaway record, and runs none of them.
std::size_t PlayerDataStore::MergerCount() {
    PlayerDataStore probe;
    return probe.CreateMergers().size();
}

// Starts from a new player's record because some rules build on what the target already holds; the
// one for objSaveData appends to its list. A MergeError passes through to the caller, and the
// half-filled record is dropped with it.
PlayerDataStore PlayerDataStore::FromMerging(const PlayerDataStore& local, const PlayerDataStore& server,
                                             MergingInfo info) {
    PlayerDataStore merged = CreateNewPlayer();
    merged.Merge(local, server, info);
    return merged;
}

// The field merge joins the open objectives of both sides, so one finished on one device can come
// back as open from the other. This pass needs the merged levelProgress and must therefore follow
// the merge.
void RepairOpenObjectivesAfterMerge(PlayerDataStore& merged, const std::vector<ActiveCityObjective>& active) {
    auto& open = merged.objSaveData.objectives;
    for (const ActiveCityObjective& objective : active) {
        const auto city = merged.levelProgress.find(objective.city);
        // Without merged progress for the city nothing proves completion, so its objective stays
        // open.
        if (city == merged.levelProgress.end()) continue;
        if (!city->second.objectiveProgress.IsObjectiveFullyComplete(objective.objectiveSaveKey)) continue;
        // Matches by coordinate alone, so each open entry at that city goes, whatever its other
        // fields hold.
        open.erase(std::remove_if(open.begin(), open.end(),
                                  [&](const LocationObjective& o) { return o.coord == objective.cityCoord; }),
                   open.end());
    }
    // Logged even when nothing was removed: entries at (1,2) and (3,4) read "[(1,2), (3,4)]", an
    // empty list "[]".
    std::string list;
    for (const LocationObjective& o : open)
        list += (list.empty() ? "" : ", ") + fmt::format("({0},{1})", o.coord.c, o.coord.r);
    engine::Log::Info("Open After Merge: [{0}]", list);
}

}  // namespace sy
