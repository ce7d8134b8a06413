/*
 * Picks one bag per pull, records the pull in the save and then has the bag give its reward.
 * GetNextRewardBag tries the sources in a fixed order: rigged first pulls, bags forced on first
 * availability, pity, then the weighted draw. Rigged progress is kept under this asset's name,
 * while pull counts and pity counters go by bag id. Choosing can already change the save, so
 * GetNextRewardBag must run once per pull and is no preview of the next bag.
 */
#include "economy/shop/reward_item_gacha_basic.h"

#include "core/seeded_random.h"
#include "economy/shop/asset_field.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "playerdata/player_progression.h"
#include "playerdata/player_random.h"
#include "playerdata/save/active_save.h"
#include "ui/localisation/language/localisation.h"

namespace sy::economy {

SY_REGISTER_DATA_ASSET(RewardItem_GachaBasic);

void RewardItem_GachaBasic::Read(const engine::FieldReader& r) {
    ReadDescription(r);
    for (const engine::FieldReader& entry : r.Array("bagChance")) {
        const float weight = entry.Get<float>("weight", 1.0f);
        if (!(weight > 0.0f)) entry.Fail("weight", "a weight must be above 0");
        bagChance.Add(ReadAssetField<IGachaBag>(entry, "bag"), weight);
    }
    if (r.Has("firstXPulls")) {
        // The entries are plain path strings, not objects with fields, so they are read from the
        // raw JSON.
        for (const auto& entry : r.json().at("firstXPulls")) {
            if (!entry.is_string()) r.Fail("firstXPulls", "expected the paths of bags");
            const std::string path = entry.get<std::string>();
            // Checked apart from the load so that a missing path and an asset of another type give
            // different messages.
            if (!engine::Resources::Exists(path)) r.Fail("firstXPulls", "no asset \"" + path + "\"");
            Bag bag = engine::Resources::Load<IGachaBag>(path);
            if (!bag) r.Fail("firstXPulls", "\"" + path + "\" is not a bag");
            firstXPulls.push_back(std::move(bag));
        }
    }
    r.Read("forceOrder", forceOrder);
    for (const engine::FieldReader& entry : r.Array("pitySpawnCount"))
        pitySpawnCount.push_back({ReadAssetField<IGachaBag>(entry, "bag"), entry.Get<std::int32_t>("limit")});
    // Either list is enough: a gacha with first pulls alone repeats its last one when they are
    // used up.
    if (!bagChance.Any() && firstXPulls.empty()) r.Fail("bagChance", "a gacha needs at least one bag");
}

std::string RewardItem_GachaBasic::GetRewardDescription() const {
    return rewardDescription.empty() ? std::string() : Localisation::GetString(rewardDescription);
}

// Comparing counts is enough in the normal case, because GetBagAndRecordRemoval never records an
// index twice.
bool RewardItem_GachaBasic::HaveAllRiggedBagsBeenPulled(const RiggedBagPullData& pulls) const {
    return pulls.indiciesPulled.size() == firstXPulls.size();
}

// Tracks positions in firstXPulls, not bags, so a bag listed twice is given twice. With three
// entries and index 1 pulled, 0 and 2 are left: forceOrder takes 0, otherwise one of the two is
// drawn. The choice is recorded before the bag is returned.
RewardItem_GachaBasic::Bag RewardItem_GachaBasic::GetBagAndRecordRemoval(RiggedBagPullData& pulls) {
    std::vector<std::int32_t> left;
    for (std::size_t i = 0; i < firstXPulls.size(); ++i) {
        const auto index = static_cast<std::int32_t>(i);
        if (std::find(pulls.indiciesPulled.begin(), pulls.indiciesPulled.end(), index) ==
            pulls.indiciesPulled.end())
            left.push_back(index);
    }
    if (left.empty()) return nullptr;
    GlobalRandomGenerator random;
    const std::int32_t chosen =
        forceOrder ? left.front()
                   : left[static_cast<std::size_t>(random.Next(static_cast<int>(left.size())))];
    pulls.indiciesPulled.push_back(chosen);
    return firstXPulls[static_cast<std::size_t>(chosen)];
}

// Returns the first forced bag in bagChance order that is available and has no recorded pull.
// Without a save, every bag counts as not yet pulled.
RewardItem_GachaBasic::Bag RewardItem_GachaBasic::GetTutorialGachaThatHasntBeenPulled() const {
    PlayerDataStore* save = ActiveSave();
    for (const auto& entry : bagChance.list()) {
        const Bag& bag = entry.Value;
        if (bag && bag->forceGiveItemWhenFirstAvailable && bag->IsAvailable() &&
            (!save || save->GetGachaItemPulledAmount(bag->id) <= 0))
            return bag;
    }
    return nullptr;
}

std::int32_t RewardItem_GachaBasic::numPullingsSinceLastBag(const IGachaBag& bag) const {
    PlayerDataStore* save = ActiveSave();
    if (!save) return 0;
    const auto it = save->gachaPityCounter.find(bag.id);
    return it == save->gachaPityCounter.end() ? 0 : it->second;
}

// Matched by id, not by pointer, like the counters. A result of 0 means the bag has no pity.
std::int32_t RewardItem_GachaBasic::GetPityLimitForBag(const IGachaBag& bag) const {
    for (const PityForceSpawn& p : pitySpawnCount) {
        if (p.bag && p.bag->id == bag.id) return p.limit;
    }
    return 0;
}

// The first entry that has reached its limit wins. An unavailable bag is passed over, but its
// counter keeps rising in RecordItemTakenFromBag, so it can be forced as soon as it becomes
// available.
RewardItem_GachaBasic::Bag RewardItem_GachaBasic::GetPityBag() const {
    for (const PityForceSpawn& p : pitySpawnCount) {
        if (p.limit > 0 && p.bag && p.bag->IsAvailable() && numPullingsSinceLastBag(*p.bag) >= p.limit)
            return p.bag;
    }
    return nullptr;
}

RewardItem_GachaBasic::Bag RewardItem_GachaBasic::GetNextRewardBag() {
    PlayerDataStore* save = ActiveSave();
    // 1. Rigged first pulls, even when not available.
    if (save && !firstXPulls.empty()) {
        RiggedBagPullData& pulls = save->GetRiggedBagPull(name);
        if (!HaveAllRiggedBagsBeenPulled(pulls)) {
            // May still be null: if the save holds indices 0, 1 and 2 but the list now has two
            // entries, the counts differ and yet nothing is left. The choice then falls through to
            // the next steps.
            if (Bag bag = GetBagAndRecordRemoval(pulls)) return bag;
        }
    }
    // 2. A bag forced the first time it is available; 3. pity.
    if (Bag bag = GetTutorialGachaThatHasntBeenPulled()) return bag;
    if (Bag bag = GetPityBag()) return bag;
    // 4. A single bag, available or not.
    const auto& entries = bagChance.list();
    if (entries.size() == 1) return entries.front().Value;
    // Reached once the first pulls are used up, or without a save.
    if (entries.empty()) return firstXPulls.empty() ? nullptr : firstXPulls.back();
    // 5. A seeded draw among the available bags (all of them when none is): the seed is kept in the save,
    // so the draws go on across restarts.
    WeightedSelector<Bag> available = bagChance;
    // Walks the original list while removing from the copy, so the loop's own list stays unchanged
    // and bagChance keeps its bags for later pulls.
    for (const auto& entry : entries) {
        if (!entry.Value->IsAvailable()) available.Remove(entry.Value);
    }
    const WeightedSelector<Bag>& from = available.Any() ? available : bagChance;
    return from.Select(PlayerRandom::GachaBagGenerator());
}

// Runs after the bag is chosen, since GetPityBag must see the counters as they stood before this
// pull. The given bag's counter returns to 0 and those of the other bags with a limit rise by 1.
void RewardItem_GachaBasic::RecordItemTakenFromBag(const IGachaBag& given) {
    PlayerDataStore* save = ActiveSave();
    if (!save) return;
    for (const auto& entry : bagChance.list()) {
        const IGachaBag& bag = *entry.Value;
        const std::int32_t limit = GetPityLimitForBag(bag);
        if (limit <= 0) continue;
        auto it = save->gachaPityCounter.find(bag.id);
        // A new counter starts half way. With limit 10 it starts at 5 and becomes 6 after a first
        // pull of another bag; after five such pulls it reaches 10, and the sixth pull forces the
        // bag if it is available.
        if (it == save->gachaPityCounter.end()) it = save->gachaPityCounter.emplace(bag.id, limit / 2).first;
        it->second = bag.id == given.id ? 0 : it->second + 1;
    }
}

// The bags give currency or tiles, never a container: the row is not needed.
void RewardItem_GachaBasic::GiveItemToPlayer(engine::Transform* owner, RewardContainerRow*) {
    Bag bag = GetNextRewardBag();
    // Stops before anything is counted, so a pull without a bag leaves the pull and pity counters
    // alone.
    if (!bag) {
        engine::Log::Error("Gacha '{0}' has no bag to pull from", name);
        return;
    }
    lastBag_ = bag;
    if (PlayerDataStore* save = ActiveSave()) save->RecordGachaItemPulled(bag->id);
    RecordItemTakenFromBag(*bag);
    // The pull is written before its reward shows: a run stopped now keeps its counters and seed.
    if (PlayerProgression::IsLoaded()) PlayerProgression::instance()->SaveImmediately();
    // A CurrencyWeightedBag saves again after adding its amount, so the save above covers the pull
    // and the later one the currency.
    bag->GiveItemFromBag(owner);
}

}  // namespace sy::economy
