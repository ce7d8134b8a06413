/*
 * Turns a city's star level into a reward asset, then either builds the object that displays it or
 * gives it to the player. Install hands both functions to the star rows through a static set of
 * hooks, so no StarRewardDisplay object is needed. Both look the reward up afresh through
 * RewardFor, and only the coin mesh is kept here between calls.
 */
#include "presentation/map/star_reward_display.h"

#include <cmath>

#include "economy/shop/queued_container_display.h"
#include "economy/shop/reward_box_data.h"
#include "economy/shop/reward_item.h"
#include "economy/shop/reward_item_currency.h"
#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/drawing/renderer.h"
#include "presentation/map/cargo_crate_mesh.h"
#include "tiles/map_context.h"
#include "worldmap/city_location.h"
#include "worldmap/drawing/location_colours.h"
#include "worldmap/drawing/mesh_builder.h"
#include "worldmap/drawing/stars/map_star_indicators.h"
#include "worldmap/drawing/stars/map_star_touch_selector.h"

namespace sy {

namespace {

using engine::Color;
using engine::Vector3;

// A fan of 20 triangles around the centre, each spanning 18 degrees: the first runs from 0 to 18,
// the last from 342 to 360, which closes the disc.
void Disc(MeshBuilder& b, float r, float z, const Color& colour) {
    constexpr int SIDES = 20;
    constexpr float TWO_PI = 2.0f * engine::Mathf::PI;
    for (int i = 0; i < SIDES; ++i) {
        const float a0 = TWO_PI * static_cast<float>(i) / SIDES,
                    a1 = TWO_PI * static_cast<float>(i + 1) / SIDES;
        b.Triangle({0.0f, 0.0f, z}, {r * std::cos(a0), r * std::sin(a0), z},
                   {r * std::cos(a1), r * std::sin(a1), z}, colour);
    }
}

/// A gold coin facing -Z: a rim, a face and a raised centre.
std::shared_ptr<engine::Mesh> CoinMesh() {
    // Built on the first call and shared by every coin after it, so a change to this mesh would
    // show on all of them.
    static const auto mesh = [] {
        engine::MeshData d;
        MeshBuilder b(d);
        Disc(b, 0.62f, -0.03f, Color(0.80f, 0.55f, 0.10f));
        // Each smaller disc lies 0.005 nearer the viewer on -Z, so it covers the middle of the one
        // behind without sharing its depth.
        Disc(b, 0.52f, -0.035f, Color(1.0f, 0.80f, 0.22f));
        Disc(b, 0.34f, -0.04f, Color(1.0f, 0.90f, 0.50f));
        return std::make_shared<engine::Mesh>(std::move(d), "StarRewardCoin");
    }();
    return mesh;
}

engine::GameObject& MeshObject(const char* name, std::shared_ptr<engine::Mesh> mesh) {
    engine::GameObject& go = engine::GameObject::Create(name);
    go.AddComponent<engine::MeshFilter>().SetMesh(std::move(mesh));
    go.AddComponent<engine::MeshRenderer>().SetSharedMaterial(LocationColours::HighlightMaterial());
    return go;
}

}  // namespace

void StarRewardDisplay::Install() {
    MapStarIndicators::rewardServices.makeRewardObject = &MakeRewardObject;
    MapStarIndicators::rewardServices.claim = &Claim;
}

void StarRewardDisplay::Uninstall() {
    // Resets the whole set of hooks, so anything else held there goes along with the two that
    // Install fills.
    MapStarIndicators::rewardServices = {};
}

std::shared_ptr<economy::RewardItem> StarRewardDisplay::RewardFor(const CityLocation& city, int level) {
    // Must pass before the list is indexed: the level is used as the index as it stands, and a
    // negative one would turn into a huge size_t.
    if (!city.HasRewardForStarlevel(level)) return nullptr;
    const std::string& path = city.starLevelRewards[static_cast<std::size_t>(level)];
    auto reward = engine::Resources::Load<economy::RewardItem>(path);
    if (!reward)
        engine::Log::Error("Error NULL reward for Star Level ({0} 'starLevelRewards'[{1}]: '{2}')",
                           city.name(), level, path);
    return reward;
}

engine::GameObject* StarRewardDisplay::MakeRewardObject(const CityLocation& city, int level) {
    const std::shared_ptr<economy::RewardItem> reward = RewardFor(city, level);
    if (!reward) return nullptr;
    // The reward's actual class decides the model. A crate gets a new mesh on each call, since its
    // look depends on the box's cargo type.
    if (const auto* box = dynamic_cast<const economy::RewardBoxData*>(reward.get())) {
        engine::GameObject& go = MeshObject(
            "StarRewardBox", std::make_shared<engine::Mesh>(CargoCrateMesh::For(box->cargoTypeForRewardQueue),
                                                            "StarRewardBox"));
        // Turned to show its front and top to the camera.
        go.transform().localRotation = engine::Euler(-20.0f, 30.0f, 0.0f);
        go.transform().localScale = Vector3(1.6f);
        return &go;
    }
    if (dynamic_cast<const economy::RewardItem_Currency*>(reward.get()) ||
        dynamic_cast<const economy::RewardItem_CurrencyScaled*>(reward.get()))
        return &MeshObject("StarRewardCoin", CoinMesh());
    engine::Log::Error("Unexpected Reward {0} for Star Level", reward->name);
    return nullptr;
}

// Nothing here records that a level was claimed, so the caller must see to it that each star is
// claimed once.
bool StarRewardDisplay::Claim(const CityLocation& city, int level, MapStarTouchSelector& star) {
    const std::shared_ptr<economy::RewardItem> reward = RewardFor(city, level);
    if (!reward) return false;
    reward->GiveItemToPlayer(&star.transform(), MapContext::ContainerRowOf(star));
    return true;
}

}  // namespace sy
