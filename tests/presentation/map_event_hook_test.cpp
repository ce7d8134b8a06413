// The world map's event hook: it follows its map state only while listening, and its tile filter reads
// the tile values by number.
#include <gtest/gtest.h>

#include "core/routines/coroutine_runner.h"
#include "engine/object/game_object.h"
#include "presentation/events/notify_on_map_event.h"
#include "support/engine_fixture.h"
#include "tiles/track_tile_piece.h"
#include "ui/windows/simple_state.h"
#include "ui/windows/state_manager.h"

namespace {

using sy::NotifyOnMapEvent;

// The tests give a hook an event name and a filter, pass a callback to StartListening and count
// its calls while the events are raised. State hooks look their state up by name, so the fixture
// makes a Root state with a Menu child and a StateManager, and runs one frame before a test shows
// anything. Tile hooks are driven through the static pick-up event of the track pieces. The
// filters are also asked directly, through MatchesTile and MatchesCargo, with no event at all.
sy::SimpleStateRef StateNamed(const char* name) {
    sy::SimpleStateRef ref;
    ref.name = name;
    return ref;
}

class MapHookTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        sy::CoroutineRunner::CreateInstance();
        engine::GameObject& root = engine::GameObject::Create("Root");
        root.AddComponent<sy::SimpleState>();
        menu = &engine::GameObject::Create("Menu", &root.transform()).AddComponent<sy::SimpleState>();
        // The manager is added once both states exist, and the frame below passes before any state
        // is shown.
        manager = &root.AddComponent<sy::StateManager>();
        eng().RunFrames(1);
    }
    sy::SimpleState* menu = nullptr;
    sy::StateManager* manager = nullptr;
};

TEST_F(MapHookTest, AStateHookHearsItsStateOnlyWhileListening) {
    NotifyOnMapEvent hook(NotifyOnMapEvent::EventName::MapStateEntered,
                          NotifyOnMapEvent::OptionalTileValue::ANY, StateNamed("Menu"));
    int entered = 0;
    hook.StartListening([&] { ++entered; });
    EXPECT_TRUE(hook.IsListening());
    manager->ShowState(*menu);
    EXPECT_EQ(entered, 1);
    // The menu is closed again so that the second ShowState is a real entry. If it were still
    // open, an unchanged count would not prove that the hook had stopped.
    manager->PopState();
    hook.StopListening();
    EXPECT_FALSE(hook.IsListening());
    EXPECT_EQ(hook.listenToEvent(), NotifyOnMapEvent::EventName::MapStateEntered);  // the name stays
    manager->ShowState(*menu);
    EXPECT_EQ(entered, 1);
}

TEST_F(MapHookTest, AHookWhoseStateIsMissingListensToNothing) {
    NotifyOnMapEvent hook(NotifyOnMapEvent::EventName::MapStateFocused,
                          NotifyOnMapEvent::OptionalTileValue::ANY, StateNamed("NoSuchState"));
    hook.StartListening([] { FAIL() << "nothing to hear"; });
    // A missing state leaves StartListening without a subscription instead of failing, so showing
    // another state cannot reach the callback.
    EXPECT_EQ(hook.SubscriptionCount(), 0);
    manager->ShowState(*menu);
}

TEST_F(MapHookTest, ADrawerPickUpHookHearsItsTileValueTakenFromTheDrawerOnly) {
    // The filter and the tile values use different names for the same number: Gold is the filter
    // that lets Alloy through.
    NotifyOnMapEvent hook(NotifyOnMapEvent::EventName::Tiles_OnPickedUp_Drawer,
                          NotifyOnMapEvent::OptionalTileValue::Gold);
    int heard = 0;
    hook.StartListening([&] { ++heard; });
    auto& alloy = engine::GameObject::Create("Alloy").AddComponent<sy::TrackTilePiece>();
    alloy.SetTileValue(sy::TileValue::Alloy);
    auto& iron = engine::GameObject::Create("Iron").AddComponent<sy::TrackTilePiece>();
    iron.SetTileValue(sy::TileValue::Iron);
    sy::TrackTilePiece::OnPiecePickedUpStatic.Invoke(alloy, sy::MapCoord::Invalid());  // from the drawer
    EXPECT_EQ(heard, 1);
    // Each of these two calls breaks one condition: the alloy has the right value but comes from a
    // map cell, the iron comes from the drawer but has the wrong value. The count stays at 1.
    sy::TrackTilePiece::OnPiecePickedUpStatic.Invoke(alloy, sy::MapCoord{3, 4});  // from the map
    sy::TrackTilePiece::OnPiecePickedUpStatic.Invoke(iron, sy::MapCoord::Invalid());
    EXPECT_EQ(heard, 1);
}

TEST(MapHookFilter, TileFiltersMatchTheTileValuesOfTheSameNumber) {
    using T = NotifyOnMapEvent::OptionalTileValue;
    using V = sy::TileValue;
    struct Case {
        T filter;
        V tile;
        bool matches;
    };
    // The matching pairs are Bronze with Wood, Silver with Iron and Gold with Alloy. Gold against
    // Iron shows that a filter takes its own number and not its neighbour's, so renumbering either
    // enum breaks these cases.
    for (const Case& c :
         {Case{T::ANY, V::Platinum, true}, Case{T::Bronze, V::Wood, true}, Case{T::Silver, V::Iron, true},
          Case{T::Gold, V::Alloy, true}, Case{T::Gold, V::Iron, false}, Case{T::Platinum, V::Wood, false}}) {
        NotifyOnMapEvent hook(NotifyOnMapEvent::EventName::Tiles_OnPickedUp, c.filter);
        EXPECT_EQ(hook.MatchesTile(c.tile), c.matches)
            << static_cast<int>(c.filter) << " " << static_cast<int>(c.tile);
    }
    NotifyOnMapEvent pianos;
    EXPECT_TRUE(pianos.MatchesCargo(sy::CargoCategories::CHICKENS));  // ANY by default
    // Narrowing the same hook turns the chickens it accepted a moment ago into a refusal, so the
    // field is read at each call.
    pianos.cargoType = sy::CargoCategories::PIANOS;
    EXPECT_TRUE(pianos.MatchesCargo(sy::CargoCategories::PIANOS));
    EXPECT_FALSE(pianos.MatchesCargo(sy::CargoCategories::CHICKENS));
}

}  // namespace
