// The hand-over between the map and its rounds on the shipped scenes: a tap on the city already focused
// fades into its round (the screen darkens, the camera closes in, the Game scene loads once the fade is
// over) and nothing starts while playing is blocked; tiles received in a round are shown arriving in the
// drawer by the next map, once.
#include <gtest/gtest.h>

#include "engine/object/world.h"
#include "mapscreens/states/state_tiles_from_game.h"
#include "round/assembly/round_context.h"
#include "round/assembly/round_services.h"
#include "tiles/drawer/track_tile_drawer.h"
#include "tiles/drawer/track_tile_drawer_slot.h"
#include "tiles/track_tile_piece.h"
#include "tutorials/data/tutorials_database.h"
#include "world_scene_fixture.h"
#include "worldmap/camera/world_panning.h"
#include "worldmap/locations/map_location_city.h"

namespace mapscreens_test {
namespace {

class WorldRoundHandoverTest : public WorldSceneTest {
  protected:
    /// The city's town, under its name plate: a focused city's star row opens over the plate and takes the
    /// taps there (each star picks its level).
    static engine::Vector2 OnTown(const sy::MapTileLocation& location) {
        const engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint(
            location.transform().position() + engine::Vector3(0, 0.2f, 0));
        return {at.x, at.y};
    }
    /// The shipped tutorials count as played: they would hold the map's taps.
    static void TutorialsPlayed() {
        if (const auto tutorials =
                engine::Resources::Load<sy::TutorialsDatabase>(sy::TutorialsDatabase::kResourceName))
            for (const std::shared_ptr<sy::TutorialData>& t : tutorials->tutorialDatas)
                if (t && !t->HasTutorialBeenCompleted()) t->MarkTutorialAsFinished();
    }
};

TEST_F(WorldRoundHandoverTest, ASecondTapOnTheFocusedCityFadesIntoItsRound) {
    OpenWorld();
    TutorialsPlayed();
    auto* mons = dynamic_cast<sy::MapLocationCity*>(City("Mons"));
    ASSERT_NE(mons, nullptr) << "the map's cities answer their own taps";
    Tap(OnScreen(*mons));
    ASSERT_TRUE(DetailFocused());
    EXPECT_EQ(sy::MapLocationCity::cityServices.focusedInDetail(), mons);

    // Blocked: the second tap starts nothing.
    DetailState()->BlockPlaying(sy::State_LocationDetail::BlockPlayReason::StarReward);
    Tap(OnTown(*mons));
    EXPECT_FALSE(mons->isZoomingIntoLocation());
    Step(8);
    EXPECT_EQ(ActiveScene(), "World");
    DetailState()->UnblockPlaying(sy::State_LocationDetail::BlockPlayReason::StarReward);

    int fades = 0;
    const engine::Subscription fading =
        sy::MapLocationCity::OnFadeIntoLocationTransition.Subscribe([&](sy::MapTileLocation& l, float) {
            ++fades;
            EXPECT_EQ(&l, mons);
        });
    Tap(OnTown(*mons));
    EXPECT_TRUE(mons->isZoomingIntoLocation());
    EXPECT_EQ(fades, 1);
    EXPECT_TRUE(
        DetailState()->IsPlayBlockedBy(sy::State_LocationDetail::BlockPlayReason::PlayingOtherLocation));
    EXPECT_EQ(ActiveScene(), "World") << "the round waits for the fade";
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == "Game"; }, 10.0f)) << "scene " << ActiveScene();
    EXPECT_EQ(fades, 1) << "one fade per city";

    // The round counts the map's connected cities for a level whose day follows them.
    Step(2);
    const sy::RoundContext* round = sy::RoundContext::InScene(eng().scenes().GetActiveScene());
    ASSERT_NE(round, nullptr);
    ASSERT_NE(round->worldMap(), nullptr);
    EXPECT_GE(round->worldMap()->CountConnectedCities(), 1) << "the starting city at least";
}

TEST_F(WorldRoundHandoverTest, TilesReceivedInARoundArriveInTheNextMapsDrawerOnce) {
    OpenWorld();
    sy::TrackTileDrawer* drawer = engine::FindObjectOfType<sy::TrackTileDrawer>(true);
    ASSERT_NE(drawer, nullptr);
    const std::vector<sy::TrackTileDrawerSlot*> slots = drawer->filledSlots();
    ASSERT_FALSE(slots.empty()) << "the new player's starting tiles";
    const sy::TrackTilePiece* first = slots.front()->FirstTile();
    ASSERT_NE(first, nullptr);
    const sy::TileValueDefinition won{first->tileDef, first->tileValue()};
    EXPECT_EQ(sy::State_TilesFromGame::PopTiles(*drawer, {won, sy::TileValueDefinition{}}), 1)
        << "a tile without a stack is passed over";

    // As a round hands them over: the next World scene shows them and empties the queue.
    sy::RoundToMapHandover& handover = testing_support::GameRoundToMap();
    handover.QueueTiles({won, won});
    ASSERT_EQ(handover.tiles().size(), 2u);
    eng().scenes().LoadSceneNow(1);
    ASSERT_EQ(Map()->roundToMap(), &handover) << "the map's assembly hands the new map the run's hand-over";
    ASSERT_TRUE(StepUntil([&] { return handover.tiles().empty(); }, 5.0f));
    Step(4);
    const std::string states = sy::StateManager::instance()->GetActiveStateString();
    EXPECT_EQ(states.find("TilesFromGame"), std::string::npos) << "its state is popped again: " << states;
    // A second map in a row has nothing to show.
    eng().scenes().LoadSceneNow(1);
    Step(6);
    EXPECT_TRUE(handover.tiles().empty());
}

}  // namespace
}  // namespace mapscreens_test
