#pragma once
// WorldMapSeasonChanger: the map's look follows the calendar. The season comes from the month of the
// device clock in UTC (not the game clock); each season's set gives the terrain's texture (a tint the
// instanced terrain and the renderers below `parentOfMapRenderers` multiply their colours by) and the
// clouds' texture and tint, and may colour the camera's background.
//
// Authored fields: "mapTints" and "cloudTints" (four colours each, Winter, Spring, Summer, Autumn): each
// becomes a day set whose textures are one pixel of that tint; "nightMapTints" and "nightCloudTints" the
// same for the night sets. Whoever knows the time of day sets `isDayTime` and applies the season again
// when it turns (the world's weather object does); without it, it is always day.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/field_reader.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/texture.h"

namespace engine {
class Camera;
}

namespace sy {

class WorldMapSeasonChanger : public engine::Behaviour {
  public:
    enum class Season { Winter = 0, Spring = 1, Summer = 2, Autumn = 3 };
    struct SeasonAssetSet {
        std::shared_ptr<engine::Texture> mapTexture;
        std::shared_ptr<engine::Texture> cloudTexture;
        engine::Color cloudTint = engine::Color::White();
    };

    static constexpr int WinterMonths[] = {12, 1, 2};
    static constexpr int SpringMonths[] = {3, 4, 5};
    static constexpr int SummerMonths[] = {6, 7, 8};
    static constexpr int AutumnMonths[] = {9, 10, 11};

    void Read(const engine::FieldReader& r);

    /// The season of a month 1 to 12; an unknown month is logged and gives Winter.
    static Season GetSeason(int currentMonth);
    /// Applies the season of the device clock's month in UTC.
    void UpdateCurrentSeason();
    void SetSeason(Season season);
    /// The day or night set of a season; none (logged) for a season beyond the list.
    const SeasonAssetSet* GetAssetSet(Season season, bool dayTime) const;
    const std::vector<SeasonAssetSet>& GetAssetSet(bool dayTime) const {
        return dayTime ? seasonAssetSets : nightSeasonAssetSets;
    }
    void AssignSeasonTexture(const std::shared_ptr<engine::Texture>& mapTexture);

    void SetWinter() { SetSeason(Season::Winter); }
    void SetSpring() { SetSeason(Season::Spring); }
    void SetSummer() { SetSeason(Season::Summer); }
    void SetAutumn() { SetSeason(Season::Autumn); }
    void SetMonth(int month) { SetSeason(GetSeason(month)); }

    std::vector<SeasonAssetSet> seasonAssetSets;
    std::vector<SeasonAssetSet> nightSeasonAssetSets;
    engine::Ref<engine::GameObject> parentOfMapRenderers;
    std::shared_ptr<engine::Material> cloudMaterial;
    std::shared_ptr<engine::Material> instancedMapMaterial;
    std::optional<engine::Color> overrideClearColour;
    bool findMainCamera = true;
    engine::Ref<engine::Camera> applyCloudColourToClearColor;
    /// The month now (1 to 12); the device clock's UTC month unless replaced (tests).
    std::function<int()> currentMonth;
    /// Whether it is day; always day without a weather system.
    std::function<bool()> isDayTime;

    const std::shared_ptr<engine::Texture>& assignedTexture() const { return _assignedTexture; }
    /// How many times renderers were given a new terrain texture.
    int textureAssignments() const { return assignments_; }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    engine::MaterialPropertyBlock propertyBlock;
    std::shared_ptr<engine::Texture> _assignedTexture;
    int assignments_ = 0;
};

}  // namespace sy
