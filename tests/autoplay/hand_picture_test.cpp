// The automated player's hand over the world map while it lays a tile in the edit mode, drawn by the
// OpenGL device on the SDL "offscreen" driver: the shipped World scene and the shipped automated player
// (built from the Preloader scene's authored object), growing the network from Mons. The picture is kept as
// artefacts/autoplay/hand_edit_mode_placement.png. Skipped, with the reason, where no OpenGL 3.3 context
// exists.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "../mapscreens/edit_mode_fixture.h"
#include "autoplay/auto_play_controller.h"
#include "autoplay/auto_play_decision_maker_world_map.h"
#include "autoplay/auto_player_runner.h"
#include "engine/assets/field_reader.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/scene/object_builder.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/events/event_system.h"
#include "support/offscreen_gl.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "ui/input/multi_touch_input_module.h"

namespace mapscreens_test {
namespace {

using HandPictureTest = testing_support::OffscreenSceneTest<EditModeSceneTest, EditModeSceneTest::WIDTH,
                                                            EditModeSceneTest::HEIGHT>;

/// The shipped automated player's object, as the Preloader scene authors it.
nlohmann::json ShippedAutoPlayer() {
    std::ifstream in(std::string(SWITCHYARD_DATA_DIR) + "/scenes/Preloader.json");
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json scene = nlohmann::json::parse(text.str());
    for (const nlohmann::json& child : scene["objects"][0]["children"])
        if (child["name"] == "AutoPlayer") return child;
    return nullptr;
}

TEST_F(HandPictureTest, TheHandDragsATileOntoTheMapInTheEditMode) {
    engine::GameObject& events = engine::GameObject::Create("EventSystem");
    events.AddComponent<sy::MultiTouchInputModule>();
    events.AddComponent<engine::ui::EventSystem>();
    // As the boot's: the one event system outlives the scenes.
    eng().scenes().DontDestroyOnLoad(events);
    OpenWorld();
    const nlohmann::json authored = ShippedAutoPlayer();
    ASSERT_TRUE(authored.is_object());
    engine::BuildObject(engine::FieldReader(authored, "scenes/Preloader.json"), nullptr);
    auto* runner = engine::FindObjectOfType<sy::AutoPlayerRunner>();
    ASSERT_NE(runner, nullptr);
    sy::AutoPlayController* controller = runner->controller();
    ASSERT_NE(controller, nullptr);
    controller->enableLogging = true;
    controller->gameObject().SetActive(true);
    auto* maker = engine::FindObjectOfType<sy::AutoPlayDecisionMakerWorldMap>();
    ASSERT_NE(maker, nullptr);
    // This picture is of growing the network: on the map that is the one thing to do.
    sy::AutoPlayDecisionMakerWorldMap::ActionWeights grow;
    grow.weights[static_cast<std::size_t>(sy::AutoPlayDecisionMakerWorldMap::Action::AttemptGrowNetwork)] = 1;
    for (auto& entry : maker->stateActions)
        entry.actions = grow;
    engine::LogCapture log;
    controller->StartAutoplayer();

    // Frames of 1/60 s until the tile is being dragged, then on until the hand has left the drawer.
    bool dragging = false;
    // (Without a frame drawn each time, the interface is laid out here, as drawing it would.)
    const auto frame = [&] {
        engine::ui::Canvas::ForceUpdateCanvases();
        eng().RunFrames(1, 1.0 / 60.0);
    };
    for (int i = 0; i < 60 * 60 && !dragging; ++i) {
        frame();
        dragging = log.Contains("Dragging tile onto the map");
    }
    std::string lines;
    for (const engine::LogEntry& e : log.Entries())
        lines += e.message + "\n";
    ASSERT_TRUE(dragging) << "no tile drag within a minute:\n" << lines;
    ASSERT_TRUE(Edit().isInEditingMode()) << lines;
    for (int i = 0; i < 45; ++i)
        frame();
    ASSERT_TRUE(controller->HasHand(0));
    EXPECT_TRUE(controller->HandIsDown(0));
    const engine::Vector2 hand = controller->HandPosition(0);
    engine::ui::Canvas::ForceUpdateCanvases();
    const engine::Image out =
        DrawScene(testing_support::ArtefactPath("autoplay", "hand_edit_mode_placement"));
    ASSERT_GT(out.width, 0);
    // The hand's light skin just below and right of its fingertip (picture rows count from the bottom).
    int skin = 0;
    for (int dy = -40; dy <= -4; ++dy)
        for (int dx = -8; dx <= 30; ++dx) {
            const engine::Color32 c =
                out.GetPixel(static_cast<int>(hand.x) + dx, static_cast<int>(hand.y) + dy);
            if (c.r > 200 && c.g > 170 && c.b > 130 && c.r > c.b + 30) ++skin;
        }
    EXPECT_GT(skin, 150) << "hand at " << hand.x << "," << hand.y;
    controller->StopAutoplayer();
}

}  // namespace
}  // namespace mapscreens_test
