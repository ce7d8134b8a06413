// Received tiles: shown in the cloud, then banked kind after kind on the frame clock into the drawer; the
// window around them on the map.
#include <map>

#include "drag_fixture.h"
#include "engine/ui/graphics/image.h"
#include "tiles/received/tile_cloud.h"
#include "tiles/received/tile_cloud_spin.h"
#include "tiles/received/tile_collection_animator.h"
#include "tiles/received/track_tile_notification.h"
#include "ui/windows/simple_state.h"
#include "ui/windows/state_manager.h"

namespace network_test {
namespace {

// Wires a cloud, an animator and a tween target into a small map scene, hands tiles to the
// animator or to the window in front of it, then runs engine frames and watches what becomes of
// them. A tile carries a TileCloudSpin while it waits in the cloud and loses it on setting off; it
// ends up counted in the drawer, or destroyed when there is no drawer. The animator needs its
// cloud and target before a test shows tiles, so SetUp does all the wiring.
class ReceivedTilesTest : public DragTest {
  protected:
    void SetUp() override {
        DragTest::SetUp();
        MakeScene(9, 7);
        engine::GameObject& go = engine::GameObject::Create("TileNotification");
        cloud = &engine::GameObject::Create("Cloud", &go.transform()).AddComponent<TileCloud>();
        // Two fixed places only: a third tile and those after it get random points within the
        // radius, which differs on each axis.
        cloud->spawnPositions = {{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}};
        cloud->radius = {2.0f, 1.0f, 0.5f};
        animator = &go.AddComponent<TileCollectionAnimator>();
        animator->tileCloud = cloud;
        target = &engine::GameObject::Create("Target").transform();
        target->localPosition = {5.0f, 0.0f, -5.0f};
        animator->tweenTarget.tweenTilesToPosition = target;
    }
    // Each call makes a new definition object, so a test can pass one result several times or, as
    // the window test does, build two equal ones. The order is the cloud's sort key.
    TileValueDefinition Kind(const std::string& connections, int order) {
        auto def = std::make_shared<TrackTileDefinition>();
        def->connections = Connections(connections);
        def->orderInBank = order;
        return {def, TileValue::Wood};
    }

    TileCloud* cloud = nullptr;
    TileCollectionAnimator* animator = nullptr;
    engine::Transform* target = nullptr;
};

// Sorted, the tiles are a a a b b c. Each kind sends one tile ahead and the rest 0.2 s later,
// together with the first of the next kind: a at 0, then a a b at 0.2, then b c at 0.4. The end
// fits 0.2 s per kind plus 0.5 s, here 3 * 0.2 + 0.5 = 1.1 s.
TEST_F(ReceivedTilesTest, KindsSetOffOneAfterAnotherAndLandInTheDrawer) {
    const TileValueDefinition a = Kind("WE", 1), b = Kind("NS", 2), c = Kind("NE", 3);
    // Given out of order; the cloud sorts them by bank order.
    animator->ShowTilesReceived({b, a, c, a, b, a});
    ASSERT_EQ(cloud->tiles().size(), 6u);
    for (const auto& t : cloud->tiles()) {
        EXPECT_NE(t->GetComponent<TileCloudSpin>(), nullptr);
        EXPECT_TRUE(t->IsInteractionBlocked(InteractionBlockReason::ANIMATING));
    }
    // A copy, because the cloud gives up its tiles as soon as banking starts and the handles are
    // needed afterwards.
    std::vector<engine::Ref<TrackTilePiece>> sorted = cloud->tiles();
    EXPECT_EQ(sorted[0]->tileDef->orderInBank, 1);
    EXPECT_EQ(sorted[5]->tileDef->orderInBank, 3);
    Frames(0.5f);
    EXPECT_TRUE(animator->IsShowingTiles());

    float collectedAt = -1.0f, before = -1.0f;
    auto sub1 = TileCollectionAnimator::OnBeforeTilesCollected.Subscribe([&] { before = 0.0f; });
    float clock = 0.0f;
    auto sub2 = TileCollectionAnimator::OnTilesCollected.Subscribe([&] { collectedAt = clock; });
    std::vector<float> setOff(6, -1.0f);
    // Keeps the first time each tile is seen without its spin. The handle is tested before use, as
    // a tile may be gone by then.
    const auto look = [&] {
        for (std::size_t i = 0; i < sorted.size(); ++i)
            if (setOff[i] < 0.0f && sorted[i] && !sorted[i]->GetComponent<TileCloudSpin>()) setOff[i] = clock;
    };
    animator->BankReceivedTiles();
    EXPECT_EQ(before, 0.0f);
    EXPECT_FALSE(cloud->HasTiles());
    look();
    // At most 90 frames (1.5 s), so a banking that never ends fails the checks instead of hanging.
    // The clock moves after the frame, so an end reported during frame n is stamped (n - 1) / 60;
    // that is why the end is allowed two frames of error.
    for (int frame = 1; frame <= 90 && collectedAt < 0.0f; ++frame) {
        eng().Frame(1.0 / 60.0);
        clock = static_cast<float>(frame) / 60.0f;
        look();
    }
    const float frame = 1.0f / 60.0f + 1e-4f;
    const float want[] = {0.0f, 0.2f, 0.2f, 0.2f, 0.4f, 0.4f};
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_NEAR(setOff[i], want[i], frame) << "tile " << i;
    EXPECT_NEAR(collectedAt, 1.1f, 2.0f * frame);
    EXPECT_TRUE(animator->HasAnimatedAllTiles());
    EXPECT_EQ(drawer->GetTileCount(), 6);
    EXPECT_EQ(drawer->GetTileSlotCount(), 3);
}

// With a single kind the second tile leaves at 0.2 s and the end comes 0.5 s later.
TEST_F(ReceivedTilesTest, TwoOfAKindFinishAtSevenTenths) {
    const TileValueDefinition a = Kind("WE", 1);
    animator->ShowTilesReceived({a, a});
    float clock = 0.0f, collectedAt = -1.0f;
    auto sub = TileCollectionAnimator::OnTilesCollected.Subscribe([&] { collectedAt = clock; });
    animator->BankReceivedTiles();
    for (int frame = 1; frame <= 90 && collectedAt < 0.0f; ++frame) {
        eng().Frame(1.0 / 60.0);
        clock = static_cast<float>(frame) / 60.0f;
    }
    EXPECT_NEAR(collectedAt, 0.7f, 2.0f / 60.0f);
}

TEST_F(ReceivedTilesTest, BankingAnEmptyCloudDoesNothing) {
    int collected = 0;
    auto sub = TileCollectionAnimator::OnTilesCollected.Subscribe([&] { ++collected; });
    animator->BankReceivedTiles();
    // Longer than the 1.1 s that three kinds take, so a late event would still be counted.
    Frames(1.5f);
    EXPECT_EQ(collected, 0);
    EXPECT_FALSE(animator->HasAnimatedAllTiles());
}

TEST_F(ReceivedTilesTest, ExtraTilesTakeRandomPointsInsideTheCloud) {
    const TileValueDefinition a = Kind("WE", 1);
    animator->ShowTilesReceived({a, a, a, a, a});
    const auto& tiles = cloud->tiles();
    EXPECT_EQ(tiles[0]->transform().localPosition, cloud->spawnPositions[0]);
    EXPECT_EQ(tiles[1]->transform().localPosition, cloud->spawnPositions[1]);
    for (std::size_t i = 2; i < tiles.size(); ++i) {
        // Dividing by the radius axis by axis turns the ellipsoid into a unit sphere: (1, 0.5,
        // 0.25) becomes (0.5, 0.5, 0.5), length about 0.87, which is inside.
        const glm::vec3 p = tiles[i]->transform().localPosition / cloud->radius;
        EXPECT_LE(glm::length(p), 1.0f + 1e-4f);
    }
}

TEST_F(ReceivedTilesTest, WithoutADrawerBankedTilesAreDestroyed) {
    engine::DestroyImmediate(&drawer->gameObject());
    const TileValueDefinition a = Kind("WE", 1);
    animator->ShowTilesReceived({a});
    // Taken before banking empties the cloud; it is the only way left to see that the tile was
    // destroyed.
    engine::Ref<TrackTilePiece> tile = cloud->tiles()[0];
    animator->BankReceivedTiles();
    Frames(1.0f);
    EXPECT_TRUE(animator->HasAnimatedAllTiles());
    EXPECT_FALSE(tile.IsAlive());
}

TEST_F(ReceivedTilesTest, OnTheMapTheWindowGlowsTheDrawerBanksOnOkAndClosesItself) {
    SimpleState& state = MakeStates("TilesReceived");
    engine::GameObject& windowObject = engine::GameObject::Create("TileNotificationWindow");
    engine::ui::RectTransform::Of(windowObject);
    auto& window = windowObject.AddComponent<TrackTileNotification>();
    window.activeState.name = "TilesReceived";
    window.focused = UIStateWindow::StateFocus::FOCUSED_IN_HIERARCHY;
    window.tileAnimator = animator;
    // Lets the window start and register itself as the instance, with its state name and animator
    // already set.
    eng().RunFrames(2);
    EXPECT_EQ(TrackTileNotification::instance(), &window);

    states->ShowState(state);
    window.ShowTilesReceived({Kind("WE", 1), Kind("WE", 1)});
    Frames(0.6f);
    ASSERT_TRUE(window.IsShowing());
    EXPECT_GT(drawer->rewardGlowCanvas->color().a, 0.5f) << "the drawer lights up for them";
    const int before = drawer->GetTileCount();
    EXPECT_FALSE(window.ProcessOKButton()) << "the window waits for the banking";
    EXPECT_TRUE(state.focused());
    // OK only started the banking; one kind needs about 0.7 s, after which the window leaves its
    // state without a second press.
    Frames(1.5f);
    EXPECT_EQ(drawer->GetTileCount(), before + 2);
    EXPECT_FALSE(state.focused()) << "closed by itself once banked";
    EXPECT_FALSE(cloud->HasTiles());
}

}  // namespace
}  // namespace network_test
