// Carriage sets: the templates of a level's destinations, skins with their fallback, and the shipped
// carriage templates on the carriage layer with a trigger and a kinematic body.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "support/engine_fixture.h"
#include "trains/carriage/carriage.h"
#include "trains/carriage/destination_carriage_prefab_sets.h"

namespace {

using sy::Destination;
using sy::DestinationCarriagePrefabSets;

// The asset root is set to the source tree's data folder, so the paths in these tests name the
// shipped assets.
class CarriageSetTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Resources::SetRoot(std::filesystem::path(SWITCHYARD_SOURCE_DIR) / "data");
    }
};

TEST_F(CarriageSetTest, LoadsOnlyTheLevelsDestinationsAndTheWildcard) {
    engine::LogCapture log;
    auto set = engine::Resources::Load<DestinationCarriagePrefabSets>("trains/carriage_sets/wagons");
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_FALSE(set->CanCarryCargo());  // nothing loaded yet
    set->LoadCarriagesForLevel(0, {Destination("1"), Destination("2")});
    // The size counts the destinations the shipped set lists, not the templates that were loaded.
    // Two were asked for, yet all eight entries are there: entry 5 keeps its label "5" while
    // GetCarriage finds no carriage for it.
    ASSERT_EQ(set->activeCarriages.size(), 8u);
    EXPECT_NE(set->GetCarriage(Destination("1")), nullptr);
    // The wildcard is not among the destinations passed in; it is loaded alongside whatever the
    // level asks for.
    EXPECT_NE(set->GetCarriage(Destination("*")), nullptr);
    EXPECT_EQ(set->GetCarriage(Destination("5")), nullptr);
    EXPECT_EQ(set->activeCarriages[5].destination.label, "5");
    EXPECT_TRUE(set->CanCarryCargo());

    const sy::Carriage& wagon = *set->GetCarriage(Destination("1"));
    EXPECT_EQ(wagon.gameObject().layer, sy::Carriage::TRAINS_LAYER);
    // A template is kept inactive, so it takes no part in the scene itself.
    EXPECT_FALSE(wagon.gameObject().activeInHierarchy());
    const auto* box = wagon.GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isTrigger);
    const auto* body = wagon.GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->isKinematic);
    EXPECT_FLOAT_EQ(wagon.totalLength(), 12.0f);
}

TEST_F(CarriageSetTest, LoadingAgainReplacesTheTemplatesInsteadOfAddingMore) {
    auto set = engine::Resources::Load<DestinationCarriagePrefabSets>("trains/carriage_sets/wagons");
    ASSERT_NE(set, nullptr);
    set->LoadCarriagesForLevel(0, {Destination("1")});
    sy::Carriage* first = set->GetCarriage(Destination("1"));
    ASSERT_NE(first, nullptr);
    // The id is read while the first template still exists. After the second load the pointer may
    // dangle, so only the id is used from then on.
    const engine::ObjectId firstId = first->gameObject().id();
    set->LoadCarriagesForLevel(0, {Destination("1")});
    // The old template is looked for only after a frame has run, which leaves room for a removal
    // that is completed at the end of the frame.
    eng().Frame(1.0 / 60.0);
    EXPECT_FALSE(engine::IsAlive(firstId));
    EXPECT_NE(set->GetCarriage(Destination("1")), nullptr);
}

TEST_F(CarriageSetTest, AnUnknownSkinFallsBackToTheDefault) {
    DestinationCarriagePrefabSets set;
    // Skin 0 gets one entry and skin 1 stays empty, so the checks below cover a usable skin, an
    // empty one, a negative index and an index past the end.
    set.carriageDestinationData.resize(2);
    set.carriageDestinationData[0].carriages.push_back({Destination("1"), "trains/carriages/locomotive"});
    EXPECT_TRUE(set.HasSkin(0));
    EXPECT_FALSE(set.HasSkin(1));  // listed, but empty
    EXPECT_FALSE(set.HasSkin(-1));
    EXPECT_FALSE(set.HasSkin(7));
    // Comparing addresses shows that the fallback hands out the default skin's own entry and not
    // an equal copy.
    EXPECT_EQ(&set.GetCarriagesForSkin(7), &set.carriageDestinationData[0]);
    // Skin 3 is outside the two-element list, so skin 0 is used. Its only template is the
    // locomotive, which is why isLocomotive tells that the fallback was taken.
    set.LoadCarriagesForLevel(3, {Destination("1")});
    ASSERT_NE(set.GetCarriage(Destination("1")), nullptr);
    EXPECT_TRUE(set.GetCarriage(Destination("1"))->isLocomotive);
}

TEST_F(CarriageSetTest, AMissingOrBrokenTemplateIsLoggedAndGivesNoCarriage) {
    // A template naming a component nobody registered must not take the round down with it.
    engine::Resources::Add("trains/carriages/broken",
                           engine::Resources::ParseAsset(
                               R"({"type": "Prefab", "object": {"name": "Broken", "components": [
                                   {"type": "NoSuchCarriagePart"}]}})",
                               "broken.json"));
    // The two paths fail at different stages: the first names no asset at all, the second names a
    // prefab that exists but has a component type that can't be made. Both must end in a null
    // carriage.
    for (const char* path : {"trains/carriages/nowhere", "trains/carriages/broken"}) {
        SCOPED_TRACE(path);
        DestinationCarriagePrefabSets set;
        set.carriageDestinationData.resize(1);
        set.carriageDestinationData[0].carriages.push_back({Destination("1"), path});
        // Each path has its own capture, so an error logged for the first can't satisfy the check
        // for the second.
        engine::LogCapture log;
        set.LoadCarriagesForLevel(0, {Destination("1")});
        EXPECT_EQ(set.GetCarriage(Destination("1")), nullptr);
        // At least one error is required; the exact number of lines is left open, since a failure
        // may be reported at more than one level.
        EXPECT_GE(log.Count(engine::LogLevel::Error), 1);
    }
}

}  // namespace
