// The browse panel follows its state's focus: shown at once when the state already has it, its canvas
// taking input only while focused, and its alpha (and its particles' with it) faded only when fading is on.
#include "tiles/editmode/map_browse_mode_panel.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/core/canvas_group.h"
#include "network_fixture.h"
#include "ui/windows/simple_state.h"
#include "ui/windows/state_manager.h"

namespace network_test {
namespace {

// Checks that a panel tied to the state named Browse reacts as focus moves between that state and
// its child Other, through the canvas group's input flags and its alpha. SetUp builds the state
// tree and shows Browse, so Panel() has to come after it for the panel to start with its state
// focused. Panel() keeps the canvas group that the tests read, and Frames() drives the timed fade.
class MapBrowseModePanelTest : public NetworkTest {
  protected:
    void SetUp() override {
        NetworkTest::SetUp();
        engine::GameObject& root = engine::GameObject::Create("Root");
        root.AddComponent<SimpleState>();
        browse = &engine::GameObject::Create("Browse", &root.transform()).AddComponent<SimpleState>();
        other = &engine::GameObject::Create("Other", &browse->transform()).AddComponent<SimpleState>();
        manager = &root.AddComponent<StateManager>();
        eng().Frame(1.0 / 60.0);
        manager->ShowState(*browse);
    }
    MapBrowseModePanel& Panel(bool fading) {
        engine::GameObject& go = engine::GameObject::Create("Panel");
        group = &go.AddComponent<engine::ui::CanvasGroup>();
        // Half-way between the two ends of a fade, so a change in either direction shows.
        group->alpha = 0.5f;
        auto& panel = go.AddComponent<MapBrowseModePanel>();
        // Set before the frame below, so the panel's first frame already runs with these values.
        panel.activeState.name = "Browse";
        panel.enableCanvasFading = fading;
        panel.canvasFadeDuration = 0.5f;
        eng().Frame(1.0 / 60.0);
        return panel;
    }
    void Frames(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i)
            eng().Frame(1.0 / 60.0);
    }
    SimpleState* browse = nullptr;
    SimpleState* other = nullptr;
    StateManager* manager = nullptr;
    engine::ui::CanvasGroup* group = nullptr;
};

TEST_F(MapBrowseModePanelTest, APanelWhoseStateIsFocusedShowsAtOnceAndWithoutFadingKeepsItsAlpha) {
    Panel(false);
    EXPECT_TRUE(group->interactable);
    EXPECT_TRUE(group->blocksRaycasts);
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
    // No frame runs before the checks, so the input flags have to change within this call.
    manager->ShowState(*other);
    EXPECT_FALSE(group->interactable);
    EXPECT_FALSE(group->blocksRaycasts);
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
}

TEST_F(MapBrowseModePanelTest, WithFadingTheCanvasFadesOutWhenFocusIsLostAndBackIn) {
    MapBrowseModePanel& panel = Panel(true);
    auto& sparkles = engine::GameObject::Create("Sparkles").AddComponent<engine::ParticleSystem>();
    sparkles.SetStartColor({1.0f, 0.8f, 0.2f, 1.0f});
    panel.particlesToFadeWithGroup.emplace_back(&sparkles);
    Frames(0.6f);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    manager->ShowState(*other);
    // 15 of the 30 frames that a 0.5 s fade takes; the bounds leave the exact value open. The next
    // 21 frames carry it past the end.
    Frames(0.25f);
    EXPECT_GT(group->alpha, 0.2f);
    EXPECT_LT(group->alpha, 0.8f);
    Frames(0.35f);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_FLOAT_EQ(sparkles.startColor().a, 0.0f);  // the particles fade with the group
    // Green keeps its starting value: the fade may touch only the alpha.
    EXPECT_FLOAT_EQ(sparkles.startColor().g, 0.8f);
    EXPECT_FALSE(panel.isFading());
    panel.HandleOKButtonClick();  // pops the other state: the panel's state has the focus again
    Frames(0.6f);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_FLOAT_EQ(sparkles.startColor().a, 1.0f);
    EXPECT_TRUE(group->interactable);
}

}  // namespace
}  // namespace network_test
