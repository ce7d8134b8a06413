// What a bridge tells its presentation and its neighbours: building it from the commit window plays the
// creation particles on every piece and the commit, created and per-tile sounds; destroying it bursts and
// sounds every piece, then the bridge once; a built bridge passes every pointer event on to the map's
// panner after its touch test.
#include <algorithm>
#include <map>

#include "bridge_fixture.h"
#include "engine/ui/events/event_handlers.h"
#include "tiles/bridges/bridge_build_bubble_controller.h"
#include "tiles/bridges/bridge_effects.h"
#include "tiles/bridges/clickable_tile_bridge.h"
#include "tiles/bridges/map_commit_bridge_window.h"
#include "tiles/map_context.h"

namespace network_test {
namespace {

using Sound = BridgeEffects::Sound;
using Particles = BridgeEffects::Particles;

// Stands in for the map's panner and notes each call as a word, so one comparison shows which
// events arrived and in what order. A drag also notes its x, cut to a whole number: 120.0 becomes
// "drag 120", which shows that the event's data came through too.
class PointerLog : public engine::Behaviour,
                   public engine::ui::IPointerDownHandler,
                   public engine::ui::IPointerClickHandler,
                   public engine::ui::IPointerUpHandler,
                   public engine::ui::IBeginDragHandler,
                   public engine::ui::IDragHandler,
                   public engine::ui::IEndDragHandler {
  public:
    void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
    void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
    void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
    void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
    void OnDrag(PointerEventData& e) override {
        events.push_back("drag " + std::to_string(int(e.position.x)));
    }
    void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
    std::vector<std::string> events;
};

class BridgeEffectsTest : public BridgeTest {
  protected:
    void SetUp() override {
        BridgeTest::SetUp();
        // A two-cell channel in columns 4 and 5.
        MakeChannelScene(10, 7, {4, 5});
        engine::GameObject::Create("BridgeBubbles").AddComponent<BridgeBuildBubbleController>();
        window = &engine::GameObject::Create("MapCommitBridgeWindow").AddComponent<MapCommitBridgeWindow>();
        City("Mons", {1, 3}, true);
        registry->InitialiseConnections();
        Edit().EnterEditLayoutMode();
        Frames(0.05f);
        // Listening starts only here, after the scene is made and edit mode entered, so the counts
        // hold nothing raised by those steps. The handlers capture the fixture, so TearDown has to
        // drop them.
        subs += BridgeEffects::OnSound.Subscribe([this](Sound s, engine::Vector3) { ++sounds[s]; });
        subs += BridgeEffects::OnParticles.Subscribe([this](Particles p, engine::Vector3 at) {
            ++particles[p];
            where.push_back(at);
        });
    }
    void TearDown() override {
        // Dropped first, so leaving edit mode and taking the scene down no longer reach the
        // handlers.
        subs.Clear();
        Edit().ExitEditLayoutMode();
        BridgeTest::TearDown();
    }
    // Drop reports a finished drag for each tile, and the controller answers with an uncommitted
    // bridge over the two water cells. The window's Build button then commits that same object,
    // which is returned. Building raises sounds and particles itself, so a test that counts later
    // effects clears the counts after this call.
    TileBridge& BuiltFromTheWindow() {
        Drop({4, 3}, "WE");
        Drop({5, 3}, "WE");
        TileBridge* ghost = controller->GetBridgeOnCoord({4, 3});
        EXPECT_NE(ghost, nullptr);
        window->Show(*ghost, MapCommitBridgeWindow::BuildAction::BUILD);
        window->HandleBuildButton();
        EXPECT_TRUE(ghost->hasBeenCommitted());
        return *ghost;
    }

    MapCommitBridgeWindow* window = nullptr;
    // Reading a kind that was never raised through operator[] adds it with 0, so expecting 0 needs
    // no lookup first.
    std::map<Sound, int> sounds;
    std::map<Particles, int> particles;
    std::vector<engine::Vector3> where;
    engine::SubscriptionSet subs;
};

TEST_F(BridgeEffectsTest, BuildingFromTheWindowBurstsEveryPieceAndPlaysItsSounds) {
    BuiltFromTheWindow();
    EXPECT_EQ(particles[Particles::Creation], 2);
    EXPECT_EQ(particles[Particles::Destruction], 0);
    ASSERT_EQ(where.size(), 2u);  // one burst over each cell of the deck
    // The order of the bursts is left open: the x positions are sorted, then matched to columns 4
    // and 5.
    std::vector<float> xs{where[0].x, where[1].x};
    std::sort(xs.begin(), xs.end());
    EXPECT_NEAR(xs[0], WorldMap::GetCellPosition({4, 3}).x, 1e-3f);
    EXPECT_NEAR(xs[1], WorldMap::GetCellPosition({5, 3}).x, 1e-3f);
    EXPECT_EQ(sounds[Sound::CommitBridge], 1);
    EXPECT_EQ(sounds[Sound::BridgeCreated], 1);
    EXPECT_EQ(sounds[Sound::SingleTileInBridge], 2);
}

TEST_F(BridgeEffectsTest, DestroyingBurstsAndSoundsEveryPieceThenTheBridgeOnce) {
    TileBridge& bridge = BuiltFromTheWindow();
    Edit().OnCommitMapChanges.Invoke();  // now an active bridge
    // Building has already counted two creation bursts and one CommitBridge sound; without
    // clearing, the last expectation would see 1 instead of 0.
    particles.clear();
    sounds.clear();
    window->Show(bridge, MapCommitBridgeWindow::BuildAction::DESTROY);
    window->HandleDestroyButton();
    EXPECT_EQ(particles[Particles::Destruction], 2);
    EXPECT_EQ(sounds[Sound::SingleTileInBridgeDestroyed], 2);
    EXPECT_EQ(sounds[Sound::BridgeDestroyed], 1);
    EXPECT_EQ(sounds[Sound::CommitBridge], 0);
}

TEST_F(BridgeEffectsTest, ABuiltBridgePassesEveryPointerEventOnToThePanner) {
    auto& panner = engine::GameObject::Create("Panner").AddComponent<PointerLog>();
    sy::MapContext* map = sy::MapContext::Of(panner);
    ASSERT_NE(map, nullptr);
    // Set before the bridge is built, because its touch receiver looks for the panner in its first
    // frame. The lambda refers to a local, so the hook is emptied once the panner is found; the
    // calls below still reach the panner without it.
    map->findBridgeEventForwarder = [&panner] { return &panner.gameObject(); };
    TileBridge& bridge = BuiltFromTheWindow();
    Frames(0.05f);  // the touch receiver's first frame finds the panner
    map->findBridgeEventForwarder = nullptr;
    auto* clickable = bridge.GetComponent<ClickableTileBridge>();
    ASSERT_NE(clickable, nullptr);
    int touched = 0;
    auto t = clickable->OnPlayerTouchedBridge.Subscribe([&](TileBridge&) { ++touched; });
    PointerEventData e;
    e.position = {120.0f, 80.0f};
    // The handlers are called directly, with one event object, so the order is the test's own.
    // Comparing the whole list then fails on a missing, doubled or swapped event.
    clickable->OnPointerDown(e);
    clickable->OnBeginDrag(e);
    clickable->OnDrag(e);
    clickable->OnEndDrag(e);
    clickable->OnPointerUp(e);
    clickable->OnPointerClick(e);
    EXPECT_EQ(panner.events, (std::vector<std::string>{"down", "begin", "drag 120", "end", "up", "click"}));
    EXPECT_EQ(touched, 6);  // each event ran the touch test first
}

}  // namespace
}  // namespace network_test
