/*
 * Checks how the special event manager answers for each event, how an event's objective is found
 * among distributors, and how a round consumes an application shortcut. The manager fixture puts
 * the component on an engine object, gives it a fake remote configuration and names the keys for
 * Christmas in its server config; a test then changes the answers by writing values under those
 * keys. Event types serve as indices into the config and mesh tables, so the bounds of those
 * tables are tested too. The objective lookups need no engine and run against a plain fake source.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "core/boot/application_shortcut_manager.h"
#include "engine/object/game_object.h"
#include "round/input/in_game_application_shortcut_handler.h"
#include "round/scoring/special_event_manager.h"
#include "round/scoring/special_event_objective_utils.h"
#include "support/engine_fixture.h"

using sy::SpecialEvent;
using sy::SpecialEventManager;
using Type = SpecialEvent::Type;

namespace {

class FakeRemoteConfig : public sy::RoundRemoteConfig {
  public:
    bool HasSynced() const override { return synced; }
    // An absent key gives no value, which keeps "not set" apart from a stored false. The found
    // value is wrapped explicitly because nullopt and a plain bool have no common type for the
    // conditional.
    std::optional<bool> GetBool(const std::string& key) const override {
        auto it = bools.find(key);
        return it == bools.end() ? std::nullopt : std::optional<bool>(it->second);
    }
    std::optional<int> GetInt(const std::string& key) const override {
        auto it = ints.find(key);
        return it == ints.end() ? std::nullopt : std::optional<int>(it->second);
    }
    bool synced = true;
    std::map<std::string, bool> bools;
    std::map<std::string, int> ints;
};

class SpecialEventTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        manager = &engine::GameObject::Create("SpecialEventManager").AddComponent<SpecialEventManager>();
        // The manager keeps using the fixture's own object, so a test can edit the maps or the
        // synced state afterwards without setting the config again.
        manager->SetRemoteConfig(&remote);
        // None, then Christmas; the later events have no entry.
        manager->serverConfig = {{}, {"xmas_on", "xmas_end"}};
    }
    FakeRemoteConfig remote;
    SpecialEventManager* manager = nullptr;
};

TEST_F(SpecialEventTest, EventIsActiveByItsRemoteFlag) {
    // The call is static, yet it follows the synced state of the config given to this manager
    // instance.
    EXPECT_TRUE(SpecialEventManager::IsReady());
    EXPECT_FALSE(manager->IsEventActive(Type::Christmas));  // flag absent
    remote.bools["xmas_on"] = true;
    EXPECT_TRUE(manager->IsEventActive(Type::Christmas));
    remote.synced = false;
    EXPECT_FALSE(SpecialEventManager::IsReady());
}

TEST_F(SpecialEventTest, EventWithoutConfigOrFlagKeyIsNeverActiveAndEndsAtTheEpoch) {
    remote.bools[""] = true;
    const sy::DateTime epoch = sy::DateTime::FromCivil(1970, 1, 1, 0, 0, 0, sy::DateTimeKind::Utc);
    // None has an entry with nothing filled in, while Easter and Valentines lie past the end of
    // the two entries. Both cases must give an inactive event and the epoch.
    for (Type t : {Type::None, Type::Easter, Type::Valentines}) {
        EXPECT_FALSE(manager->IsEventActive(t));
        EXPECT_EQ(manager->GetEndTimeUTC(t), epoch);
    }
}

TEST_F(SpecialEventTest, EndTimeIsWholeSecondsSinceTheEpochInUtc) {
    // The value is 19717 whole days of 86400 seconds, so the expected time is exactly midnight.
    remote.ints["xmas_end"] = 1703548800;  // 2023-12-26 00:00 UTC
    const sy::DateTime end = manager->GetEndTimeUTC(Type::Christmas);
    EXPECT_EQ(end.ToString(), "2023-12-26T00:00:00Z");
    EXPECT_EQ(end, sy::DateTime::FromCivil(2023, 12, 26, 0, 0, 0, sy::DateTimeKind::Utc));
}

TEST_F(SpecialEventTest, ServerConfigIsAuthoredInTheScene) {
    const nlohmann::json j = nlohmann::json::parse(
        R"({"serverConfig": [{}, {"remoteBoolEventActive": "a"}, {"remoteIntEventEndTimeUTC": "b"}]})");
    manager->Read(engine::FieldReader(j, "Game.json"));
    // The empty object still takes up index 0; dropping it would shift the later entries onto the
    // wrong events.
    ASSERT_EQ(manager->serverConfig.size(), 3u);
    EXPECT_EQ(manager->serverConfig[1].remoteBoolEventActive, "a");
    EXPECT_EQ(manager->serverConfig[2].remoteIntEventEndTimeUTC, "b");
}

TEST_F(SpecialEventTest, MeshLookupsStayInsideTheirTables) {
    auto star = std::make_shared<const engine::Mesh>();
    // Index 0 belongs to None and index 1 to Christmas, so this table has a null entry and also
    // ends before Easter.
    manager->emptyStarMeshes = {nullptr, star};
    EXPECT_TRUE(manager->HasStarMesh(Type::Christmas));
    EXPECT_EQ(manager->GetStarMeshFor(Type::Christmas), star);
    EXPECT_FALSE(manager->HasDifficultyPillMesh(Type::Christmas));  // the map falls back to the city's
    EXPECT_FALSE(manager->HasStarMesh(Type::None));                 // an empty entry
    EXPECT_FALSE(manager->HasStarMesh(Type::Easter));               // past the end
    // A negative type has to be refused before it is used as an index.
    EXPECT_FALSE(manager->HasStarMesh(static_cast<Type>(-1)));
}

class Distributors : public sy::SpecialEventObjectiveSource {
  public:
    int CustomDistributorCount() const override { return 3; }
    Type DistributorSpecialEvent(int i) const override {
        // Christmas appears twice so that the expected index 1 proves the first match wins; only
        // that index has a city.
        const Type types[] = {Type::Easter, Type::Christmas, Type::Christmas};
        return types[i];
    }
    std::string ActiveOrNextFutureObjectiveLocation(int i) const override { return i == 1 ? "Mons" : ""; }
};

TEST(SpecialEventObjectives, FirstDistributorOfTheEventAndItsCity) {
    Distributors d;
    EXPECT_EQ(sy::SpecialEventObjectiveUtils::GetObjectiveDistributor(&d, Type::Christmas), 1);
    EXPECT_EQ(sy::SpecialEventObjectiveUtils::GetSpecialEventObjective(&d, Type::Christmas), "Mons");
    EXPECT_EQ(sy::SpecialEventObjectiveUtils::GetObjectiveDistributor(&d, Type::Valentines), -1);
    EXPECT_EQ(sy::SpecialEventObjectiveUtils::GetSpecialEventObjective(&d, Type::Valentines), "");
    EXPECT_EQ(sy::SpecialEventObjectiveUtils::GetObjectiveDistributor(nullptr, Type::Christmas), -1);
}

class ShortcutTest : public testing_support::EngineTest {};

TEST_F(ShortcutTest, ShortcutChosenDuringARoundIsUsedUp) {
    auto& shortcuts = engine::GameObject::Create("Shortcuts").AddComponent<sy::ApplicationShortcutManager>();
    engine::GameObject& round = engine::GameObject::Create("Round");
    round.AddComponent<sy::InGameApplicationShortcutHandler>();
    shortcuts.ForceShortcut_PlayObjective();
    // No frame runs in between, so the handler does not wait for an update to use the shortcut up.
    EXPECT_FALSE(shortcuts.HasShortcut());

    // Outside the round the shortcut stays pending.
    engine::DestroyImmediate(&round);
    // The handler has to be gone by now, hence the immediate destruction of the round; a handler
    // still present would use up this shortcut too.
    shortcuts.ForceShortcut_PlayObjective();
    EXPECT_EQ(shortcuts.GetShortcut(), sy::ApplicationShortcutType::PlayObjective);
}

}  // namespace
