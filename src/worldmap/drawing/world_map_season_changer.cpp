/*
 * Builds four day and optionally four night asset sets from authored colours, then applies the one
 * for the current month to the terrain renderers, the instanced terrain material, the clouds and
 * possibly the camera. Month and time of day come through replaceable functions, and control runs
 * from UpdateCurrentSeason through GetSeason to SetSeason, which picks the set. Nothing is applied
 * until parentOfMapRenderers is alive, so that reference has to be set before a season can show.
 * The list index is the Season value, which ties the order of the authored colours to the enum.
 */
#include "worldmap/drawing/world_map_season_changer.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "core/time/zintu_time.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/math/json.h"
#include "engine/object/transform.h"
#include "engine/render/drawing/renderer.h"
#include "engine/render/view/camera.h"

namespace sy {

SY_REGISTER_COMPONENT(WorldMapSeasonChanger);

namespace {

// Clamps each channel and rounds it to the nearest byte: 0.5 becomes 127.5 + 0.5 = 128. The
// colour's alpha is dropped and the pixel is always opaque.
std::shared_ptr<engine::Texture> Pixel(const engine::Color& c, const std::string& name) {
    auto t = std::make_shared<engine::Texture2D>(
        1, 1,
        engine::Color32{static_cast<std::uint8_t>(std::clamp(c.r, 0.0f, 1.0f) * 255.0f + 0.5f),
                        static_cast<std::uint8_t>(std::clamp(c.g, 0.0f, 1.0f) * 255.0f + 0.5f),
                        static_cast<std::uint8_t>(std::clamp(c.b, 0.0f, 1.0f) * 255.0f + 0.5f), 255});
    t->name = name;
    return t;
}

template <std::size_t N>
bool In(const int (&months)[N], int m) {
    return std::find(std::begin(months), std::end(months), m) != std::end(months);
}

// Visits the renderers of the given object itself first, then goes down through its children.
void ForEachRendererBelow(engine::Transform& t, const std::function<void(engine::Renderer&)>& visit) {
    for (engine::Renderer* r : t.gameObject().GetComponents<engine::Renderer>())
        visit(*r);
    for (engine::Transform* child : t.children())
        ForEachRendererBelow(*child, visit);
}

}  // namespace

void WorldMapSeasonChanger::Read(const engine::FieldReader& r) {
    auto colours = [&r](const char* key) {
        std::vector<engine::Color> out;
        if (!r.Has(key)) return out;
        return r.Get<std::vector<engine::Color>>(key);
    };
    const std::vector<engine::Color> map = colours("mapTints");
    const std::vector<engine::Color> clouds = colours("cloudTints");
    // Both lists absent means no seasons were authored and passes silently; one missing or of the
    // wrong length is logged. Either way the existing sets stay as they are and the night fields
    // are not read.
    if (map.size() != 4 || clouds.size() != 4) {
        if (!map.empty() || !clouds.empty())
            engine::Log::Error(
                "WorldMapSeasonChanger: fields 'mapTints' and 'cloudTints' need four colours each "
                "(Winter, Spring, Summer, Autumn); the seasons are left out");
        return;
    }
    static const char* names[4] = {"Winter", "Spring", "Summer", "Autumn"};
    seasonAssetSets.clear();
    // The order has to match the Season enum, as GetAssetSet uses its value as index. The cloud
    // texture is plain white because the cloud tint is applied through the material's colour.
    for (int i = 0; i < 4; ++i)
        seasonAssetSets.push_back({Pixel(map[static_cast<std::size_t>(i)], std::string(names[i]) + "Map"),
                                   Pixel(engine::Color::White(), std::string(names[i]) + "Clouds"),
                                   clouds[static_cast<std::size_t>(i)]});
    // The night sets, when given, the same way.
    const std::vector<engine::Color> nightMap = colours("nightMapTints");
    const std::vector<engine::Color> nightClouds = colours("nightCloudTints");
    if (nightMap.empty() && nightClouds.empty()) return;
    if (nightMap.size() != 4 || nightClouds.size() != 4) {
        engine::Log::Error(
            "WorldMapSeasonChanger: fields 'nightMapTints' and 'nightCloudTints' need four colours each "
            "(Winter, Spring, Summer, Autumn); the night sets are left out");
        return;
    }
    nightSeasonAssetSets.clear();
    for (int i = 0; i < 4; ++i)
        nightSeasonAssetSets.push_back(
            {Pixel(nightMap[static_cast<std::size_t>(i)], std::string(names[i]) + "NightMap"),
             Pixel(engine::Color::White(), std::string(names[i]) + "NightClouds"),
             nightClouds[static_cast<std::size_t>(i)]});
}

// The four month lists cover 1 to 12 without overlap, so the order of the tests does not matter. A
// month such as 0 or 13 falls through to the error.
WorldMapSeasonChanger::Season WorldMapSeasonChanger::GetSeason(int m) {
    if (In(WinterMonths, m)) return Season::Winter;
    if (In(SpringMonths, m)) return Season::Spring;
    if (In(SummerMonths, m)) return Season::Summer;
    if (In(AutumnMonths, m)) return Season::Autumn;
    engine::Log::Error("Cannot find season for month {0}", m);
    return Season::Winter;
}

void WorldMapSeasonChanger::UpdateCurrentSeason() {
    const int month = currentMonth ? currentMonth() : ZintuTime::Clock().DeviceUtcNow().Month();
    SetSeason(GetSeason(month));
}

const WorldMapSeasonChanger::SeasonAssetSet* WorldMapSeasonChanger::GetAssetSet(Season season,
                                                                                bool dayTime) const {
    const std::vector<SeasonAssetSet>& list = GetAssetSet(dayTime);
    const int i = static_cast<int>(season);
    // Also catches an empty list, for instance night without night sets; SetSeason then leaves the
    // present look in place. The pointer returned below points into the list and holds only until
    // that list is changed.
    if (i < 0 || i >= static_cast<int>(list.size())) {
        engine::Log::Error("No Asset set for season {0}({1}) ", i, dayTime ? "Day" : "Night");
        return nullptr;
    }
    return &list[static_cast<std::size_t>(i)];
}

void WorldMapSeasonChanger::SetSeason(Season season) {
    const SeasonAssetSet* set = GetAssetSet(season, isDayTime ? isDayTime() : true);
    // Without a live parent nothing at all is applied, not even to the clouds.
    if (!set || !parentOfMapRenderers.IsAlive()) return;
    AssignSeasonTexture(set->mapTexture);
    if (cloudMaterial) {
        cloudMaterial->SetColor("_Color", set->cloudTint);
        cloudMaterial->SetTexture("_MainTex", set->cloudTexture);
    }
    if (instancedMapMaterial) instancedMapMaterial->SetTexture("_MainTex", set->mapTexture);
    // The background changes only when overrideClearColour is set; the set's cloud tint is not
    // used for it.
    if (engine::Camera* cam = applyCloudColourToClearColor.Get(); cam && overrideClearColour)
        cam->backgroundColor = *overrideClearColour;
}

void WorldMapSeasonChanger::AssignSeasonTexture(const std::shared_ptr<engine::Texture>& mapTexture) {
    // Compares the texture object, not its pixels, so applying the same set again skips the walk
    // over the renderers. A null texture before the first assignment is skipped as well.
    if (mapTexture == _assignedTexture) return;
    propertyBlock.SetTexture("_MainTex", mapTexture);
    if (engine::GameObject* parent = parentOfMapRenderers.Get())
        ForEachRendererBelow(parent->transform(),
                             [this](engine::Renderer& r) { r.SetPropertyBlock(propertyBlock); });
    _assignedTexture = mapTexture;
    // Counts changes of texture, not the renderers reached by each change.
    ++assignments_;
}

void WorldMapSeasonChanger::Start() {
    // A camera assigned beforehand is kept.
    if (findMainCamera && !applyCloudColourToClearColor.IsAlive())
        applyCloudColourToClearColor = engine::Camera::main();
    UpdateCurrentSeason();
}

void WorldMapSeasonChanger::OnDestroy() {
    // The clouds' material is shared with the scene's assets: leave it in its summer look.
    if (cloudMaterial && seasonAssetSets.size() > 2) {
        cloudMaterial->SetColor("_Color", seasonAssetSets[2].cloudTint);
        cloudMaterial->SetTexture("_MainTex", seasonAssetSets[2].cloudTexture);
    }
}

}  // namespace sy
