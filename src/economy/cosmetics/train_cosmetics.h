#pragma once
// Train skins: every train of the game wears the skin the player selected; the round loads its carriage
// models for it. TrainCosmetics lists the skins (data/economy/TrainCosmetics.json) and reads and changes the
// selection in the active save's record, so after a merge or a reload it follows the new save at once.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/event/event.h"
#include "playerdata/records/other_save_records.h"

namespace sy::economy {

/// A skin's bit: 1 shifted left by the skin.
enum class TrainCosmeticSkinMask : std::int32_t {
    None = 0,
    SteamTrains = 1,
    ElectroTrains = 2,
    AeroTrains = 4,
    DieselTrains = 8
};

struct CosmeticHelper {
    static std::int32_t Bit(TrainCosmeticSkin skin) {
        return static_cast<std::int32_t>(1u << (static_cast<std::uint32_t>(skin) % 32u));
    }
    static bool IsSet(std::int32_t mask, TrainCosmeticSkin skin) { return (mask & Bit(skin)) != 0; }
    static std::int32_t SetFlag(std::int32_t mask, TrainCosmeticSkin skin) { return mask | Bit(skin); }
    static std::int32_t ClearFlag(std::int32_t mask, TrainCosmeticSkin skin) { return mask & ~Bit(skin); }
};

/// One skin and its display name (a localisation key).
struct TrainCosmeticData {
    TrainCosmeticSkin cosmeticSkin = TrainCosmeticSkin::SteamTrains;
    std::string localizedName;
};

class TrainCosmetics : public engine::DataAsset {
  public:
    static constexpr const char* kResourceName = "economy/TrainCosmetics";
    static constexpr TrainCosmeticSkin DEFAULT_SKIN = TrainCosmeticSkin::SteamTrains;

    static inline engine::Event<TrainCosmeticSkin> OnCosmeticSwitched;

    std::vector<TrainCosmeticData> cosmeticDatas;

    /// The asset, loaded once; an empty list (logged) when it is missing.
    static TrainCosmetics& Instance();
    static void ResetInstance();

    /// The active save's record; null without a loaded save.
    static UnlockedTrainCosmetics* GetActivePlayerCosmeticsData();
    UnlockedTrainCosmetics* CosmeticsData() const { return GetActivePlayerCosmeticsData(); }
    /// The selected skin (the default without a save).
    TrainCosmeticSkin ActiveCosmetic() const;
    /// Selects the skin (announced when it changed) and asks for a high-priority save either way.
    void SetActiveCosmetic(TrainCosmeticSkin skin);
    const std::vector<TrainCosmeticData>& GetCosmeticDatas() const { return cosmeticDatas; }
    const TrainCosmeticData* GetCosmeticData(TrainCosmeticSkin skin) const;

    /// The skin's panel has been brought into view before.
    static bool HasSeenCosmetic(TrainCosmeticSkin skin);
    /// Marks it seen; asks for a high-priority save only when that changed something.
    static void MarkCosmeticSeen(TrainCosmeticSkin skin);

    void Read(const engine::FieldReader& r) override;

  private:
    static std::shared_ptr<TrainCosmetics>& Holder();
};

}  // namespace sy::economy
