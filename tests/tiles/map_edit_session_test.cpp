// The map's context as the objects of a scene find it (also before the map assembly has run), and the
// edit session it owns: its state belongs to one map, so a map made after another starts browsing and
// unblocked, and a subscription to a map that is gone is over.
#include "engine/scene/scene_manager.h"
#include "network_fixture.h"

namespace network_test {
namespace {

class MapEditSessionTest : public NetworkTest {};

TEST_F(MapEditSessionTest, TheObjectsOfTheMapsSceneShareTheContextOnTheMapAndOtherScenesHaveNone) {
    MakeMap(3, 3);
    engine::GameObject& panel = engine::GameObject::Create("Panel");
    engine::GameObject& button = engine::GameObject::Create("Button", &panel.transform());
    MapContext* context = MapContext::Of(button.transform());
    ASSERT_NE(context, nullptr) << "made on the map's root when first asked for";
    EXPECT_EQ(context, map->GetComponent<MapContext>());
    EXPECT_EQ(MapContext::Of(panel.transform()), context);
    EXPECT_EQ(&MapContext::On(map->gameObject()), context);

    engine::Scene& elsewhere = eng().scenes().CreateScene("Elsewhere");
    engine::GameObject& stranger = engine::GameObject::Create("Stranger");
    eng().scenes().MoveGameObjectToScene(stranger, elsewhere);
    EXPECT_EQ(MapContext::Of(stranger.transform()), nullptr) << "a scene without a map has no context";
    EXPECT_FALSE(MapContext::IsEditing(MapContext::Of(stranger.transform())));
}

TEST_F(MapEditSessionTest, ANewMapStartsBrowsingAndUnblockedAndTheOldMapsListenersAreOver) {
    MakeMap(3, 3);
    MapEditSession& first = Edit();
    int entered = 0;
    engine::Subscription heard = first.OnEnterEditLayoutMode.Subscribe([&] { ++entered; });
    first.EnterEditLayoutMode();
    first.BlockExitingEditMode(MapEditSession::UndoIsBlockedReason::TUTORIAL);
    EXPECT_EQ(entered, 1) << "without a window the session raises the event itself";
    EXPECT_TRUE(first.isInEditingMode());
    EXPECT_TRUE(first.IsExitingEditModeBlocked());

    engine::DestroyImmediate(&map->gameObject());
    EXPECT_FALSE(heard.IsActive());
    MakeMap(3, 3);
    EXPECT_FALSE(Edit().isInEditingMode());
    EXPECT_FALSE(Edit().IsExitingEditModeBlocked());
    Edit().EnterEditLayoutMode();
    EXPECT_EQ(entered, 1);
}

}  // namespace
}  // namespace network_test
