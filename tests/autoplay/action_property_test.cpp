// Actions authored by name: a name its decision maker lacks is refused when the data is read, naming the
// file and the field, and the entry is left out, so the state falls back to the default action.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "autoplay/auto_play_decision_maker_gameplay.h"
#include "autoplay/auto_play_decision_maker_world_map.h"
#include "engine/assets/field_reader.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "support/engine_fixture.h"

namespace sy {
namespace {

// Each test builds its decision maker in code and feeds it inline JSON, so no scene file is
// needed; the file names given to the readers only have to turn up in messages.
class ActionPropertyTest : public testing_support::EngineTest {
  protected:
    // Every call makes a new maker on a new object, so a test that looks at the same maker twice
    // must keep the reference.
    AutoPlayDecisionMakerGameplay& Gameplay() {
        return engine::GameObject::Create("Maker").AddComponent<AutoPlayDecisionMakerGameplay>();
    }
};

TEST_F(ActionPropertyTest, AMissingMethodIsRefusedAtLoadNamingTheFileAndTheField) {
    // The first action exists, while "PlayBadly" and "WaitForever" do not, so this data should
    // give exactly two errors, in the order list entry, then default.
    const nlohmann::json j = nlohmann::json::parse(R"({
        "gameplayManagerActions": [
            {"action": "PlayAwesomely", "states": ["Game"]},
            {"action": "PlayBadly", "states": ["Pause"]}],
        "defaultAction": "WaitForever"})");
    // The capture is set up before Read because the refusals are logged during it.
    engine::LogCapture log;
    AutoPlayDecisionMakerGameplay& maker = Gameplay();
    maker.Read(engine::FieldReader(j, "scenes/Preloader.json"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    const auto entries = log.Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_NE(entries[0].message.find("scenes/Preloader.json"), std::string::npos);
    // The index is the entry's place in the JSON, which is 1 here even though the kept list ends
    // up with a single element.
    EXPECT_NE(entries[0].message.find("gameplayManagerActions[1].action"), std::string::npos);
    EXPECT_NE(entries[0].message.find("PlayBadly"), std::string::npos);
    EXPECT_NE(entries[1].message.find("defaultAction"), std::string::npos);
    // The refused entry is left out; the good one stays.
    ASSERT_EQ(maker.gameplayManagerActions.size(), 1u);
    EXPECT_EQ(maker.gameplayManagerActions[0].action.methodName, "PlayAwesomely");
    EXPECT_TRUE(maker.defaultAction.empty());
    // Deciding with the refused default does nothing and logs nothing more, at every decision.
    log.Clear();
    maker.PerformDecision();
    maker.PerformDecision();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(ActionPropertyTest, EveryNamedMethodOfTheShippedKindsResolves) {
    for (const auto& [name, method] : AutoPlayDecisionMakerGameplay::ActionMethodTable()) {
        EXPECT_NE(method, nullptr) << name;
        // Looking a name up must give the very pointer the table holds, and a name outside the
        // table must give null instead of some fallback.
        EXPECT_EQ(ActionProperty::Find<AutoPlayDecisionMakerGameplay>(name), method) << name;
    }
    EXPECT_EQ(ActionProperty::Find<AutoPlayDecisionMakerGameplay>("Nope"), nullptr);
}

TEST_F(ActionPropertyTest, WithNoStateManagersTheRoundStateIsInvalidAndOnlyItsEntryOrTheDefaultApplies) {
    const nlohmann::json j = nlohmann::json::parse(R"({
        "gameplayManagerActions": [
            {"action": "PlayAwesomely", "states": ["Game"]},
            {"action": "RandomClick", "states": ["INVALID"]}],
        "defaultAction": "WaitDecision"})");
    AutoPlayDecisionMakerGameplay& maker = Gameplay();
    maker.Read(engine::FieldReader(j, "test.json"));
    // The "Game" entry comes first but does not match the INVALID state, so the second entry wins.
    // Once pop_back removes that one, nothing matches and the default is chosen.
    EXPECT_EQ(maker.ChooseAction().methodName, "RandomClick");
    maker.gameplayManagerActions.pop_back();
    EXPECT_EQ(maker.ChooseAction().methodName, "WaitDecision");
}

TEST_F(ActionPropertyTest, AnUnknownRoundStateOrWeightNameIsAnErrorNamingItsField) {
    AutoPlayDecisionMakerGameplay& maker = Gameplay();
    const nlohmann::json bad = nlohmann::json::parse(R"({"gameplayManagerActions": [
        {"action": "PlayAwesomely", "states": ["Gaem"]}]})");
    // Caught by hand instead of with EXPECT_THROW, since the message has to be searched for the
    // field. Unlike an unknown action name, which is logged and skipped, an unknown state stops
    // the read.
    try {
        maker.Read(engine::FieldReader(bad, "scenes/Preloader.json"));
        FAIL() << "an unknown state was read";
    } catch (const engine::AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("gameplayManagerActions[0].states"), std::string::npos)
            << e.what();
    }
    // The world map's default action is a table of weights by name. An unknown name is refused
    // with an exception, and so is a known name whose weight of 0 leaves nothing to choose from.
    auto& world = engine::GameObject::Create("World").AddComponent<AutoPlayDecisionMakerWorldMap>();
    const nlohmann::json weights = nlohmann::json::parse(R"({"defaultAction": {"ZoomSideways": 1}})");
    EXPECT_THROW(world.Read(engine::FieldReader(weights, "scenes/Preloader.json")), engine::AssetError);
    const nlohmann::json empty = nlohmann::json::parse(R"({"defaultAction": {"ZoomIn": 0}})");
    EXPECT_THROW(world.Read(engine::FieldReader(empty, "scenes/Preloader.json")), engine::AssetError);
}

}  // namespace
}  // namespace sy
