// Headless rounds of the shipped wind level (matterhorn_windy, the round of a Matterhorn objective: a
// wandering wind with wind tokens that drift and fill, and windmills whose sails turn with it) and the
// shipped see-through level (matterhorn_3: a gallery over Schwarzsee in which the carriages are drawn through
// what hides them).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/math/random.h"
#include "engine/object/world.h"
#include "engine/render/assets/material.h"
#include "engine/render/drawing/renderer.h"
#include "presentation/headless_round_play.h"
#include "presentation/wind/wind_gameplay_manager.h"
#include "presentation/wind/wind_visuals.h"
#include "round/level/level_controller.h"
#include "round/pickups/pickup.h"
#include "round/pickups/wind_reward_pickup.h"
#include "support/engine_fixture.h"
#include "trains/carriage/carriage.h"
#include "trains/feedback/make_trains_see_through.h"
#include "trains/train.h"

namespace {

// Runs rounds on the shipped data instead of a test folder. The launch configuration is static and
// would carry over between tests, so it is cleared before and after each one.
class WindAndSeeThroughLevelsTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Resources::SetRoot(std::filesystem::path(SWITCHYARD_SOURCE_DIR) / "data");
        sy::LevelController::SetStaticLaunchConfiguration(std::nullopt);
    }
    void TearDown() override {
        sy::LevelController::SetStaticLaunchConfiguration(std::nullopt);
        EngineTest::TearDown();
    }
};

TEST_F(WindAndSeeThroughLevelsTest, MatterhornsWindyRoundBlowsWindTokensAlongTheWind) {
    // A fixed seed makes the round's random choices repeat from run to run, which the checks on
    // spawned tokens and passing carriages rely on.
    engine::Random::InitState(1);
    int windTokens = 0;
    bool windBlew = false, tokenDrifted = false;
    int windmills = 0;
    bool sailsTurned = false;
    std::optional<engine::Quaternion> firstSails;
    engine::Subscription spawned;
    // The first callback looks at the world as the round plays and the second gets the round in
    // order to subscribe to it. The result is a line of JSON, empty if the round did not finish.
    const std::string line = testing_support::PlayHeadlessRound(
        eng(), "round/level_data/matterhorn_windy", {},
        [&] {
            // Conditions that may hold for just part of the round are latched: once true they stay
            // true, so the checks after the round ask whether something ever happened.
            if (const auto* wind = engine::FindObjectOfType<sy::WindGameplayManager>())
                windBlew = windBlew || wind->windStrength() > 0.0f;
            for (const sy::WindRewardPickup* token :
                 engine::World::Current()->FindObjectsOfType<sy::WindRewardPickup>())
                if (token->currentVelocity != engine::Vector3(0.0f)) tokenDrifted = true;
            const auto mills = engine::World::Current()->FindObjectsOfType<sy::RotateWindmillByWindSpeed>();
            // The highest number seen is kept, because the windmills may not be there yet on the
            // first calls or may be gone by the last.
            windmills = std::max(windmills, static_cast<int>(mills.size()));
            if (!mills.empty()) {
                const engine::Quaternion now = mills.front()->transform().localRotation;
                // Later rotations are compared with the first one and not with the previous one,
                // so a slow turn still adds up to something measurable.
                if (!firstSails) firstSails = now;
                // The dot product of two unit quaternions is the cosine of half the angle between
                // them, so below 0.99 means a turn of more than about 16 degrees. The absolute
                // value is needed because q and -q are the same rotation.
                sailsTurned = sailsTurned || std::abs(glm::dot(*firstSails, now)) < 0.99f;
            }
        },
        [&](sy::RoundContext& round) {
            // The subscription is stored in a variable outside the lambda so that it outlasts this
            // setup call and is still held while the round plays.
            spawned = round.pickups().OnTokenSpawned.Subscribe([&](sy::Pickup& token) {
                if (dynamic_cast<sy::WindRewardPickup*>(&token)) ++windTokens;
            });
        });
    // Has to be fatal: parsing an empty line as JSON further down would throw.
    ASSERT_FALSE(line.empty()) << "the round never finished";
    std::printf("matterhorn_windy: %s\n", line.c_str());
    EXPECT_TRUE(windBlew) << "the level's wind manager never blew";
    EXPECT_GE(windTokens, 1) << line;
    EXPECT_TRUE(tokenDrifted) << "no wind token moved with the wind";
    EXPECT_GE(windmills, 2) << "the windy round's windmills";
    EXPECT_TRUE(sailsTurned) << "the windmills' sails turn in the wind";
    EXPECT_EQ(nlohmann::json::parse(line)["endReason"], "TIME_UP") << line;
}

TEST_F(WindAndSeeThroughLevelsTest, MatterhornThreeDrawsCarriagesInsideItsGalleryThroughTheScenery) {
    engine::Random::InitState(1);
    // A set of names, so a carriage seen through on many frames is entered once.
    std::set<std::string> seenThrough;
    bool zonePlaced = false;
    const std::string line =
        testing_support::PlayHeadlessRound(eng(), "round/level_data/matterhorn_3", {}, [&] {
            zonePlaced = zonePlaced || engine::FindObjectOfType<sy::MakeTrainsSeeThrough>() != nullptr;
            // Looks at the materials the renderers use at this moment, passing over empty slots. A
            // carriage counts as soon as one of its materials is the see-through one.
            for (const sy::Carriage* carriage : engine::World::Current()->FindObjectsOfType<sy::Carriage>())
                for (const engine::Renderer* renderer :
                     sy::MakeTrainsSeeThrough::CarriageRenderers(*carriage))
                    for (const auto& material : renderer->sharedMaterials)
                        if (material && material->name == "SeeThrough")
                            seenThrough.insert(carriage->gameObject().name);
        });
    ASSERT_FALSE(line.empty()) << "the round never finished";
    EXPECT_TRUE(zonePlaced);
    EXPECT_FALSE(seenThrough.empty()) << "no carriage passed through the gallery: " << line;
}

}  // namespace
