// The round's input: the input manager with ground under the whole level on the background layer, the
// level's default touch receiver and the lookups it picks trains with, the trains' touch services, and what
// laying a connection needs (the level's connection graph, a connection template, the "GamePool" pool).
// A round built without a camera of its own gets a top-down one over the level, so touches always land.
// `--record FILE` writes the round's touches when it ends or the game quits; `--playback FILE` replays
// such a recording into the round.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/app/application.h"
#include "engine/app/screen.h"
#include "engine/assets/resources.h"
#include "engine/event/event.h"
#include "engine/log/log.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/pool/pool.h"
#include "engine/pool/pool_manager.h"
#include "engine/render/camera.h"
#include "round/assembly/round_assembly.h"
#include "round/assembly/round_train_controller_services.h"
#include "round/input/input_manager.h"
#include "round/input/level_game_input.h"
#include "round/input/touch_playback.h"
#include "round/input/touch_recorder.h"
#include "round/level/global_game_settings.h"
#include "round/level/level_controller.h"
#include "round/level/level_controller_lookup.h"
#include "round/level/level_data.h"
#include "round/level/world_container.h"
#include "track/connection_graph.h"
#include "track/connection_graph_data.h"
#include "track/graph_bake.h"
#include "track/level_world.h"
#include "track/track.h"
#include "track/track_connection.h"
#include "track/track_connection_spline.h"
#include "track/track_utils.h"

namespace sy {
namespace {

constexpr const char* GROUND_OBJECT_NAME = "InputGround";
constexpr const char* CAMERA_OBJECT_NAME = "Main Camera";
/// Ground beyond the tracks, so a finger that slides off the rails still has a position.
constexpr float GROUND_MARGIN = 300.0f;
constexpr float GROUND_THICKNESS = 2.0f;
/// Below the lowest rail, so the ground never touches a carriage.
constexpr float GROUND_DROP = 1.0f;
constexpr float CAMERA_HEIGHT = 500.0f;
/// Room around the tracks in the top-down view.
constexpr float CAMERA_FRAMING = 1.15f;
constexpr int TRACK_SAMPLES = 40;
constexpr int CONNECTION_TEMPLATE_NODES = 4;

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

void EnsureConnectionPool() {
    if (engine::PoolManager::TryFind(TrackConnection::SPAWN_POOL_NAME) != nullptr) return;
    engine::GameObject::Create(TrackConnection::SPAWN_POOL_NAME).AddComponent<engine::Pool>();
}

/// The graph stored beside a level file read from outside the data folder.
ConnectionGraph* LoadGraphFile(LevelWorld& world, const std::string& levelPath) {
    const std::filesystem::path file = ConnectionGraphData::GraphPathFor(levelPath + ".json");
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    std::stringstream text;
    text << in.rdbuf();
    try {
        return ConnectionGraphData::Parse(text.str(), file.string()).Apply(world);
    } catch (const std::exception& e) {
        engine::Log::Error("{0}", e.what());
        return nullptr;
    }
}

/// The level's connection graph: on the world already, else stored beside the level, else baked now (a
/// level without its graph still plays, at the cost of a slower start).
void EnsureConnectionGraph(LevelWorld& world, const std::string& levelPath) {
    ConnectionGraph* graph = world.GetComponent<ConnectionGraph>();
    if (graph == nullptr && !levelPath.empty()) {
        if (engine::Resources::Exists(ConnectionGraphData::GraphPathFor(levelPath)))
            graph = ConnectionGraphData::LoadFor(world, levelPath);
        if (graph == nullptr) graph = LoadGraphFile(world, levelPath);
    }
    const std::vector<Track*> tracks = world.Tracks();
    for (Track* t : tracks)
        t->SetUp();
    const bool baked = graph != nullptr && !graph->graphs.empty();
    if (graph == nullptr) graph = &world.gameObject().AddComponent<ConnectionGraph>();
    if (graph->trackConnection == nullptr) {
        graph->trackConnection = &TrackConnectionSpline::CreateTemplate(
            "TrackConnection", CONNECTION_TEMPLATE_NODES, &world.transform());
    }
    if (baked) return;
    engine::Log::Warning("Level {0} has no stored connection graph; baking it for this round", levelPath);
    // The bake measures every track at its full extent; the round keeps the extent its screen chose.
    std::vector<bool> extended;
    for (const Track* t : tracks)
        extended.push_back(t->useExtendedTrackLength);
    GraphBake::Bake(*graph, tracks, &world);
    for (std::size_t i = 0; i < tracks.size(); ++i)
        tracks[i]->useExtendedTrackLength = extended[i];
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

/// Gives a round without a camera a top-down one over its tracks once every part has joined.
class RoundInputCamera : public engine::Behaviour {
  public:
    engine::Bounds tracks{engine::Vector3(0.0f), engine::Vector3(0.0f)};

    void Start() override {
        if (engine::Camera::main() != nullptr) return;
        if (const InputManager* m = InputManager::instance(); m && m->inputCamera() != nullptr) return;
        engine::GameObject& go = engine::GameObject::Create(CAMERA_OBJECT_NAME);
        go.tag = "MainCamera";
        go.transform().SetPosition({tracks.center.x, tracks.max().y + CAMERA_HEIGHT, tracks.center.z});
        // Looking straight down, the level's far side (+z) at the top of the screen.
        go.transform().SetRotation(glm::angleAxis(glm::radians(90.0f), engine::Vector3(1.0f, 0.0f, 0.0f)));
        engine::Camera& camera = go.AddComponent<engine::Camera>();
        camera.orthographic = true;
        const float aspect = std::max(0.01f, camera.aspect());
        const engine::Vector3 size = tracks.size();
        camera.orthographicSize = std::max({size.z * 0.5f, size.x * 0.5f / aspect, 1.0f}) * CAMERA_FRAMING;
        camera.farClipPlane = CAMERA_HEIGHT * 2.0f;
    }
};

/// Writes the round's recorded touches to a file when the round ends and again when the game quits.
class RoundTouchRecordingFile : public engine::Behaviour {
  public:
    std::string file;
    engine::Ref<TouchRecorder> recorder;

    void Start() override {
        // Tied to this object: they end with it.
        LevelController::OnLevelEnded.Subscribe(id(), [this](EndGameReason) { Save(); });
        engine::Application::quitting().Subscribe(id(), [this] { Save(); });
    }

  private:
    void Save() {
        if (TouchRecorder* r = recorder.Get()) r->MakeSequence().Save(file);
    }
};

void AddRecording(engine::GameObject& round, const std::string& file) {
    engine::GameObject& go = engine::GameObject::Create("TouchRecorder", &round.transform());
    TouchRecorder& recorder = go.AddComponent<TouchRecorder>();
    RoundTouchRecordingFile& writer = go.AddComponent<RoundTouchRecordingFile>();
    writer.file = file;
    writer.recorder = &recorder;
}

void AddPlayback(engine::GameObject& round, const std::string& file) {
    std::shared_ptr<RecordedTouchSequence> sequence = RecordedTouchSequence::LoadFile(file);
    if (!sequence) {
        engine::Log::Error("The round plays without the touch recording {0}", file);
        return;
    }
    engine::GameObject& go = engine::GameObject::Create("TouchPlayback", &round.transform());
    // Inactive until the sequence is set: the playback reads it when it becomes active.
    go.SetActive(false);
    go.AddComponent<TouchPlayback>().touchSequence = std::move(sequence);
    go.SetActive(true);
}

void AddRoundInput(engine::GameObject& round) {
    InputManager* manager = InputManager::instance();
    if (manager == nullptr)
        manager = &engine::GameObject::Create("InputManager").AddComponent<InputManager>();
    EnsureConnectionPool();

    LevelController* level = LevelController::instance();
    engine::Bounds tracks(engine::Vector3(0.0f), engine::Vector3(0.0f));
    WorldContainer* container = WorldContainer::instance();
    if (LevelWorld* world = container ? container->GetComponent<LevelWorld>() : nullptr) {
        tracks = TrackBounds(world->Tracks());
        const LevelData* data = level ? level->levelData() : nullptr;
        EnsureConnectionGraph(*world, data ? data->worldPrefabRef : std::string());
        MakeGround(*world, tracks, manager->backgroundHitLayer);
    }

    round.AddComponent<RoundTrainControllerServices>();
    engine::GameObject& levelObject = level ? level->gameObject() : round;
    if (levelObject.GetComponent<LevelControllerLookup>() == nullptr)
        levelObject.AddComponent<LevelControllerLookup>();
    LevelGameInput* game = levelObject.GetComponent<LevelGameInput>();
    if (game == nullptr) game = &levelObject.AddComponent<LevelGameInput>();
    // A touch that lands on the ground beside a train, not on a carriage, goes to the same receiver.
    const engine::LayerMask ground = engine::LayerMask::FromLayer(manager->backgroundHitLayer);
    if (GlobalGameSettings::Settings().inputLayerForTrains.value != ground.value)
        manager->SetDefaultHandler(game, ground);

    round.AddComponent<RoundInputCamera>().tracks = tracks;

    const engine::CommandLine& args = engine::Application::commandLine();
    if (!args.record.empty()) AddRecording(round, args.record);
    if (!args.playback.empty()) AddPlayback(round, args.playback);
}

[[maybe_unused]] const bool kRegistered =
    RoundAssembly::RegisterPart("RoundInput", RoundAssembly::ROUND_INPUT, AddRoundInput);

}  // namespace
}  // namespace sy
