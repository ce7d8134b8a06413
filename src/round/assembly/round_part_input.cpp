// The round's input: the input manager with ground under the whole level on the background layer, the
// level's default touch receiver and the lookups it picks trains with, and the trains' touch services. The
// connection graph, the fallback camera and touch recording each have their own file; this part adds them
// in that order.
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider.h"
#include "round/assembly/round_assembly.h"
#include "round/assembly/round_connection_graph.h"
#include "round/assembly/round_context.h"
#include "round/assembly/round_input_camera.h"
#include "round/assembly/round_parts.h"
#include "round/assembly/round_touch_recording.h"
#include "round/assembly/round_train_controller_services.h"
#include "round/input/input_manager.h"
#include "round/input/level_game_input.h"
#include "round/level/global_game_settings.h"
#include "round/level/level_controller.h"
#include "round/level/level_controller_lookup.h"
#include "round/level/level_data.h"
#include "round/level/world_container.h"
#include "track/track.h"
#include "track/track_utils.h"
#include "track/world/level_world.h"
#include "trains/trains_round.h"

namespace sy {
namespace {

constexpr const char* GROUND_OBJECT_NAME = "InputGround";
/// Ground beyond the tracks, so a finger that slides off the rails still has a position.
constexpr float GROUND_MARGIN = 300.0f;
constexpr float GROUND_THICKNESS = 2.0f;
/// Below the lowest rail, so the ground never touches a carriage.
constexpr float GROUND_DROP = 1.0f;
constexpr int TRACK_SAMPLES = 40;

/// The ground-plane extent of the level's tracks (a point at the origin without tracks).
engine::Bounds TrackBounds(const std::vector<Track*>& tracks) {
    bool any = false;
    engine::Bounds b(engine::Vector3(0.0f), engine::Vector3(0.0f));
    for (Track* t : tracks) {
        if (t == nullptr) continue;
        t->SetUp();
        for (int i = 0; i <= TRACK_SAMPLES; ++i) {
            const engine::Vector3 p =
                TrackUtils::GetPositionAtDistance(*t, static_cast<float>(i) / TRACK_SAMPLES);
            if (!any) {
                b = engine::Bounds(p, engine::Vector3(0.0f));
                any = true;
            } else {
                b.Encapsulate(p);
            }
        }
    }
    return b;
}

/// A thin box under the whole level on the ground layer: pointer events and touch positions come from it.
void MakeGround(LevelWorld& world, const engine::Bounds& tracks, int layer) {
    engine::GameObject& ground = engine::GameObject::Create(GROUND_OBJECT_NAME, &world.transform());
    ground.layer = layer;
    const engine::Vector3 size = tracks.size();
    ground.transform().SetPosition(
        {tracks.center.x, tracks.min().y - GROUND_DROP - GROUND_THICKNESS * 0.5f, tracks.center.z});
    engine::BoxCollider& box = ground.AddComponent<engine::BoxCollider>();
    box.size = {size.x + 2.0f * GROUND_MARGIN, GROUND_THICKNESS, size.z + 2.0f * GROUND_MARGIN};
}

}  // namespace

void round_parts::AddInput(engine::GameObject& round) {
    InputManager* manager = InputManager::instance();
    if (manager == nullptr)
        manager = &engine::GameObject::Create("InputManager").AddComponent<InputManager>();
    RoundContext::On(round).SetInput(manager);
    RoundConnectionGraph::EnsureConnectionPool();

    LevelController* level = LevelController::instance();
    engine::Bounds tracks(engine::Vector3(0.0f), engine::Vector3(0.0f));
    WorldContainer* container = WorldContainer::instance();
    if (LevelWorld* world = container ? container->GetComponent<LevelWorld>() : nullptr) {
        tracks = TrackBounds(world->Tracks());
        const LevelData* data = level ? level->levelData() : nullptr;
        RoundConnectionGraph::EnsureConnectionGraph(*world, data ? data->worldPrefabRef : std::string());
        MakeGround(*world, tracks, manager->backgroundHitLayer);
    }

    RoundContext::On(round).trains().SetControllerRound(&round.AddComponent<RoundTrainControllerServices>());
    engine::GameObject& levelObject = level ? level->gameObject() : round;
    LevelControllerLookup* lookup = levelObject.GetComponent<LevelControllerLookup>();
    if (lookup == nullptr) lookup = &levelObject.AddComponent<LevelControllerLookup>();
    RoundContext::On(round).SetLookupLevel(lookup);
    LevelGameInput* game = levelObject.GetComponent<LevelGameInput>();
    if (game == nullptr) game = &levelObject.AddComponent<LevelGameInput>();
    // A touch that lands on the ground beside a train, not on a carriage, goes to the same receiver.
    const engine::LayerMask ground = engine::LayerMask::FromLayer(manager->backgroundHitLayer);
    if (GlobalGameSettings::Settings().inputLayerForTrains.value != ground.value)
        manager->SetDefaultHandler(game, ground);

    round.AddComponent<RoundInputCamera>().tracks = tracks;

    const engine::CommandLine& args = engine::Application::commandLine();
    if (!args.record.empty()) RoundTouchRecording::AddRecording(round, args.record);
    if (!args.playback.empty()) RoundTouchRecording::AddPlayback(round, args.playback);
}

}  // namespace sy
