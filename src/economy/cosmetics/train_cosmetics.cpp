/*
 * Loads the list of train skins on first use and answers which skin is worn and which have been
 * seen. The list sits in one shared holder, while the selection and the seen bits are looked up in
 * the active save on each call, so no record pointer is kept across a change of save. Setters
 * change the record first and then ask the player progression to save it.
 */
#include "economy/cosmetics/train_cosmetics.h"

#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "playerdata/player_progression.h"
#include "playerdata/save/active_save.h"

namespace sy::economy {

SY_REGISTER_DATA_ASSET(TrainCosmetics);

namespace {

std::optional<TrainCosmeticSkin> SkinNamed(const std::string& name) {
    for (const auto& [skin, skinName] : SaveEnumNames<TrainCosmeticSkin>::values) {
        if (name == skinName) return skin;
    }
    return std::nullopt;
}

void AskHighPrioritySave() {
    // Without a loaded progression the request is dropped, and the change stays only in the
    // record.
    if (PlayerProgression::IsLoaded()) PlayerProgression::instance()->DoSave(SavePriority::PRIORITY_HIGH);
}

}  // namespace

void TrainCosmetics::Read(const engine::FieldReader& r) {
    // Entries are appended in file order and duplicates are kept; GetCosmeticData returns the
    // first match.
    for (const engine::FieldReader& entry : r.Array("cosmeticDatas")) {
        const std::string skinName = entry.Get<std::string>("cosmeticSkin");
        const auto skin = SkinNamed(skinName);
        // The dereference below relies on Fail not returning.
        if (!skin) entry.Fail("cosmeticSkin", "no skin \"" + skinName + "\"");
        cosmeticDatas.push_back({*skin, entry.Get<std::string>("localizedName", "")});
    }
}

std::shared_ptr<TrainCosmetics>& TrainCosmetics::Holder() {
    // Returned by reference so that Instance and ResetInstance work on the same pointer.
    static std::shared_ptr<TrainCosmetics> holder;
    return holder;
}

TrainCosmetics& TrainCosmetics::Instance() {
    std::shared_ptr<TrainCosmetics>& holder = Holder();
    if (!holder) {
        if (engine::Resources::Exists(kResourceName))
            holder = engine::Resources::Load<TrainCosmetics>(kResourceName);
        // Covers both a missing asset and a load that returned null. The empty list is then held
        // like a real one, so the error is not logged again and no reload is tried until
        // ResetInstance.
        if (!holder) {
            engine::Log::Error("TrainCosmetics: no skin list at data/{0}.json", kResourceName);
            holder = std::make_shared<TrainCosmetics>();
        }
    }
    return *holder;
}

// Drops the holder's ownership, so references obtained from Instance earlier must not be used
// afterwards.
void TrainCosmetics::ResetInstance() {
    Holder().reset();
}

UnlockedTrainCosmetics* TrainCosmetics::GetActivePlayerCosmeticsData() {
    PlayerDataStore* save = ActiveSave();
    return save ? &save->GetCosmeticsData() : nullptr;
}

TrainCosmeticSkin TrainCosmetics::ActiveCosmetic() const {
    const UnlockedTrainCosmetics* record = CosmeticsData();
    return record ? record->currentSelectedSkin : DEFAULT_SKIN;
}

void TrainCosmetics::SetActiveCosmetic(TrainCosmeticSkin skin) {
    UnlockedTrainCosmetics* record = CosmeticsData();
    if (!record) {
        engine::Log::Error("TrainCosmetics: no save is loaded to select a skin in");
        return;
    }
    if (record->currentSelectedSkin != skin) {
        // Stored before the event, so a listener that asks ActiveCosmetic already gets the new
        // skin.
        record->currentSelectedSkin = skin;
        OnCosmeticSwitched.Invoke(skin);
    }
    AskHighPrioritySave();
}

// The pointer refers into cosmeticDatas and is valid only while that list is unchanged; null means
// the skin is not listed.
const TrainCosmeticData* TrainCosmetics::GetCosmeticData(TrainCosmeticSkin skin) const {
    for (const TrainCosmeticData& d : cosmeticDatas) {
        if (d.cosmeticSkin == skin) return &d;
    }
    return nullptr;
}

bool TrainCosmetics::HasSeenCosmetic(TrainCosmeticSkin skin) {
    const UnlockedTrainCosmetics* record = GetActivePlayerCosmeticsData();
    return record && CosmeticHelper::IsSet(record->hasSeenSkins, skin);
}

void TrainCosmetics::MarkCosmeticSeen(TrainCosmeticSkin skin) {
    UnlockedTrainCosmetics* record = GetActivePlayerCosmeticsData();
    if (!record || CosmeticHelper::IsSet(record->hasSeenSkins, skin)) return;
    // Adds one bit and keeps the others: a mask of 1 and a skin whose bit is 4 give 5.
    record->hasSeenSkins = CosmeticHelper::SetFlag(record->hasSeenSkins, skin);
    AskHighPrioritySave();
}

}  // namespace sy::economy
