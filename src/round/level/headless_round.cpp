#include "round/level/headless_round.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/boot/loading_bar_display.h"
#include "engine/app/application.h"
#include "engine/assets/resources.h"
#include "engine/engine.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/core/canvas_group.h"
#include "round/assembly/round_assembly.h"
#include "round/assembly/round_context.h"
#include "round/cargo/cargo_manager.h"
#include "round/level/game_timer.h"
#include "round/level/level_controller.h"
#include "round/level/level_data.h"
#include "round/pickups/pickup.h"
#include "round/pickups/wind_reward_pickup.h"
#include "round/scoring/game_goal.h"
#include "round/scoring/game_goal_tracker.h"
#include "round/scoring/level_stats.h"
#include "round/states/state_post_game.h"
#include "round/zones/count_carriages_trigger.h"
#include "round/zones/speed_trains_off_screen.h"
#include "round/zones/train_crash_zone.h"
#include "track/connections/automatic_commit_connection_controller.h"
#include "track/connections/connection_particles.h"
#include "track/connections/track_connection_tunnel.h"
#include "track/gates/track_gate_blocker.h"
#include "track/gates/track_gate_prevent_spawning.h"
#include "trains/train.h"
#include "trains/trains_round.h"

namespace sy {
namespace {

using GameState = GameStateManager::GameState;
using EventToSubscribe = GameStateManager::EventToSubscribe;

/// The stand-in city of a level opened by its path: named after the level, with the timer's default day,
/// and no city of the map, so nothing of the round is written into a city's record.
class CommandLineCity : public LaunchCity {
  public:
    CommandLineCity(std::shared_ptr<const LevelData> level, std::string name)
        : level_(std::move(level)), name_(std::move(name)) {}
    std::string name() const override { return name_; }
    bool keepsProgress() const override { return false; }
    float daylength(const RoundWorldMap*) const override { return GameTimer::DEFAULT_DAY_LENGTH; }
    float maximumDayLength() const override { return GameTimer::DEFAULT_DAY_LENGTH; }
    std::shared_ptr<const LevelData> activeLevelData() const override { return level_; }

  private:
    std::shared_ptr<const LevelData> level_;
    std::string name_;
};

/// A screen is seen while its object is active and no canvas group over it has faded it out (a window
/// that stays active between its showings hides by its group's alpha).
bool HeadlessScreenVisible(const engine::GameObject* screen) {
    if (!screen || !screen->activeInHierarchy()) return false;
    for (const engine::Transform* t = &screen->transform(); t; t = t->parent())
        if (const auto* group = t->gameObject().GetComponent<engine::ui::CanvasGroup>();
            group && group->enabled() && group->alpha <= 0.0f)
            return false;
    return true;
}

std::string WorldPath(std::string path) {
    // A file inside the data folder is that resource, however its path is written (a test names it by
    // its full path): the level is then known as the level of its city.
    std::error_code error;
    const std::filesystem::path file = std::filesystem::weakly_canonical(path, error);
    const std::filesystem::path root =
        error ? std::filesystem::path() : std::filesystem::weakly_canonical(engine::Resources::Root(), error);
    if (!error && !root.empty() && std::filesystem::is_regular_file(file, error)) {
        const std::filesystem::path inside = file.lexically_relative(root);
        if (!inside.empty() && *inside.begin() != "..") path = inside.generic_string();
    }
    constexpr std::string_view json = ".json";
    if (path.size() > json.size() && path.ends_with(json)) path.resize(path.size() - json.size());
    if (path.starts_with("data/")) path.erase(0, 5);
    return path;
}

}  // namespace

HeadlessRound& HeadlessRound::Build(const std::string& levelPath,
                                    std::function<void(const std::string&)> onFinished) {
    // A level data asset plays as authored; a bare level world plays with the basic train and the default
    // spawn data, so any level file can be tried headless.
    std::shared_ptr<LevelData> level;
    const std::string path = WorldPath(levelPath);
    if (engine::Resources::Exists(path)) {
        if (auto asset = engine::Resources::LoadAsset(path)) {
            if (auto data = std::dynamic_pointer_cast<LevelData>(asset))
                level = std::make_shared<LevelData>(*data);
        }
    }
    if (!level) {
        level = std::make_shared<LevelData>();
        level->name = path;
        level->worldPrefabRef = path;
        level->spawnData = "round/spawn/headless_default";
        LevelData::TrainSpawning basic;
        basic.trainType = "trains/basic";
        level->defaultTrains.push_back(basic);
    }

    LevelLaunchConfig config;
    config.SetLocation(
        std::make_shared<CommandLineCity>(level, std::filesystem::path(levelPath).stem().string()));
    // The game's default cargo, so that deliveries are worth what they are in a real round.
    const CargoManager* cargoTable = CargoManager::instance();
    const Cargo kind = cargoTable && cargoTable->GetDefaultCargo().IsValid() &&
                               cargoTable->HasDataForCargo(cargoTable->GetDefaultCargo())
                           ? cargoTable->GetDefaultCargo()
                           : cargo::Make("Headless");
    config.AssignCargo(kind);
    LevelController::SetStaticLaunchConfiguration(config);

    engine::GameObject& root = RoundAssembly::Build();
    HeadlessRound& runner = root.AddComponent<HeadlessRound>();
    runner.round_ = &RoundContext::On(root);
    runner.onFinished_ = std::move(onFinished);
    runner.listScreens_ = engine::Application::commandLine().screens;
    return runner;
}

void HeadlessRound::Start() {
    // A runner added to a round's root by hand (not through Play) still counts that round.
    if (!round_.Get()) round_ = &RoundContext::On(gameObject());
    subscriptions_ += TrainsRound::Of(*this).trains.OnTrainSpawned.Subscribe([this](Train&) { ++spawned_; });
    subscriptions_ +=
        TrainsRound::Of(*this).trains.OnTrainFinishedExiting.Subscribe([this](Train&) { ++exited_; });
    subscriptions_ += TrainsRound::Of(*this).trains.OnTrainCrashed.Subscribe(
        [this](Train&, const TrainCollisionData&) { ++crashed_; });
    subscriptions_ +=
        TrainsRound::Of(*this).moving.OnCargoSalvageFinished.Subscribe([this](CargoSalvageResult r) {
            // A salvaged crash did not end the round: the end that counts is the one still to come.
            if (r != CargoSalvageResult::CONTINUE_ROUND) return;
            ++salvaged_;
            endReason_.reset();
            roundTime_ = 0.0f;
        });
    subscriptions_ += TrainsRound::Of(*this).trains.OnFinalizedTrackConnection.Subscribe(
        [this](Train&, TrackConnection& connection) {
            if (dynamic_cast<TrackConnectionTunnel*>(&connection)) ++tunnelsLaid_;
        });
    if (RoundContext* round = round_.Get()) {
        subscriptions_ += round->cargo().OnContainerCargoCollected.Subscribe(
            [this](ContainerCargoObject&) { ++containersCollected_; });
        subscriptions_ +=
            round->zones().OnSplashParticlesCreated.Subscribe([this](engine::Transform&) { ++splashes_; });
    }
    if (LevelController* controller = round_ ? round_->levelController() : nullptr)
        subscriptions_ += controller->OnStrandedTrainCleared.Subscribe([this](Train&) { ++cleared_; });
    if (RoundContext* round = round_.Get())
        subscriptions_ += round->pickups().OnTokenSpawned.Subscribe([this](Pickup& token) {
            if (dynamic_cast<WindRewardPickup*>(&token)) ++windTokens_;
        });
    if (RoundLevelController* level = round_ ? round_->level() : nullptr)
        subscriptions_ += level->OnLevelEnded.Subscribe([this](EndGameReason reason) {
            if (endReason_) return;
            endReason_ = reason;
            if (const GameTimer* timer = round_ ? round_->timer() : nullptr) roundTime_ = timer->levelTime();
        });
    if (GameStateManager* states = round_ ? round_->states() : nullptr)
        subscriptions_ += states->OnGameStateChanged.Subscribe([this](GameState, GameState next) {
            for (GameState s : GameStateManager::postGameOrder)
                if (s == next) postGame_.push_back(next);
        });
    // Leaving the score screen before it has settled (a tap on one of its ways out) ends the wait.
    subscriptions_ += LoadingBarDisplay::OnPreLoadScene.Subscribe([this](Scenes) {
        if (awaitingScreens_) Finish();
    });
    GameStateManager::SubscribeToEvent(GameState::CargoCountScreen, EventToSubscribe::EventUpdate, this,
                                       &HeadlessRound::OnCargoCountUpdate);
    GameStateManager::SubscribeToEvent(GameState::ScoreScreen, EventToSubscribe::EventUpdate, this,
                                       &HeadlessRound::OnScoreScreenEnter);
}

void HeadlessRound::LateUpdate() {
    WatchScreens();
    if (awaitingScreens_ && !ScreensSettling()) Finish();
}

bool HeadlessRound::ScreensSettling() const {
    const RoundContext* round = round_.Get();
    if (!round) return false;
    for (const RoundContext::Screen& screen : round->screens())
        if (screen.report && HeadlessScreenVisible(screen.object.Get()) && screen.report().settling)
            return true;
    return false;
}

void HeadlessRound::WatchScreens() {
    if (!listScreens_ || finished_) return;
    const RoundContext* round = round_.Get();
    if (!round) return;
    const std::vector<RoundContext::Screen>& screens = round->screens();
    screenActive_.resize(screens.size(), false);
    for (std::size_t i = 0; i < screens.size(); ++i) {
        const bool active = HeadlessScreenVisible(screens[i].object.Get());
        if (active && !screenActive_[i]) screensShown_.push_back(screens[i].name);
        screenActive_[i] = active;
    }
}

void HeadlessRound::OnDestroy() {
    GameStateManager::UnsubscribeFromEvent(GameState::CargoCountScreen, EventToSubscribe::EventUpdate, this,
                                           &HeadlessRound::OnCargoCountUpdate);
    GameStateManager::UnsubscribeFromEvent(GameState::ScoreScreen, EventToSubscribe::EventUpdate, this,
                                           &HeadlessRound::OnScoreScreenEnter);
    subscriptions_.Clear();
}

// No cargo count screen runs headless.
void HeadlessRound::OnCargoCountUpdate() {
    if (const RoundContext* round = round_.Get())
        if (auto* count = round->gameObject().GetComponent<StateCountCargo>()) count->FinishWithoutScreen();
}

void HeadlessRound::OnScoreScreenEnter() {
    // A run that lists the screens reports the score screen as the player sees it once it has settled
    // (its medals counted up); the round itself has ended already.
    if (listScreens_) {
        awaitingScreens_ = true;
        return;
    }
    Finish();
}

void HeadlessRound::Finish() {
    if (finished_) return;
    // The screens the last frame brought up (the score screen opens as its state begins).
    WatchScreens();
    finished_ = true;
    if (onFinished_) onFinished_(ResultLine());
}

std::string HeadlessRound::ResultLine() const {
    nlohmann::ordered_json line;
    line["endReason"] = endReason_ ? nlohmann::ordered_json(ToString(*endReason_)) : nlohmann::ordered_json();
    // Millisecond steps keep the line the same on every machine.
    line["roundTime"] = static_cast<double>(std::lround(roundTime_ * 1000.0f)) / 1000.0;
    line["trainsSpawned"] = spawned_;
    line["trainsExited"] = exited_;
    line["trainsCrashed"] = crashed_;
    // Trains taken off the level after the day, stranded at a track end they could not leave by.
    line["trainsCleared"] = cleared_;
    // Crashes salvaged by a watched advert, after which the round went on.
    line["salvaged"] = salvaged_;
    const RoundContext* round = round_.Get();
    const LevelStats* stats = round ? round->levelStats() : nullptr;
    line["score"] = stats ? stats->scoreInRound : 0;
    // Cargo units delivered to each destination (by label, sorted), and each kind's counts in first-loaded
    // order.
    std::map<std::string, int> deliveries;
    nlohmann::ordered_json cargo = nlohmann::ordered_json::object();
    if (stats) {
        for (const CargoRoundStats& kind : stats->cargoStats) {
            for (const Destination& d : kind.deliveredCargo())
                ++deliveries[d.label];
            nlohmann::ordered_json counts;
            counts["spawned"] = kind.spawned;
            counts["delivered"] = kind.delivered();
            counts["missed"] = kind.missed();
            cargo[kind.cargo.name()] = counts;
        }
    }
    nlohmann::ordered_json perDestination = nlohmann::ordered_json::object();
    for (const auto& [label, count] : deliveries)
        perDestination[label] = count;
    line["deliveries"] = perDestination;
    line["cargo"] = cargo;
    // Units a salvage banked from the wreck (each once).
    line["wreckCargo"] = stats ? stats->wreckCargoBanked : 0;
    // The round's extras: tokens collected, and the stars placed on trains, brought home and lost.
    line["pickupsCollected"] = stats ? stats->numPickupsThisRound : 0;
    line["windTokens"] = windTokens_;
    nlohmann::ordered_json stars;
    stars["placed"] = stats ? stats->starsSpawnedInLevel : 0;
    stars["collected"] = stats ? stats->starsCollected : 0;
    stars["lost"] = stats ? stats->starsDroppedFromTrains : 0;
    line["stars"] = stars;
    line["containersCollected"] = containersCollected_;
    line["tunnelsLaid"] = tunnelsLaid_;
    line["splashes"] = splashes_;
    // What the level's scene pieces did: gates closed to a heading, own-label exits taken out of the
    // draws, carriages counted through zones, trains crashed by crash zones, connections laid by commit
    // areas, tutorial trains hurried off, particle trails along connections, and the goal of a goal round.
    // Asked once, at the end.
    int gatesBlocked = 0;
    for (const TrackGateBlocker* blocker : engine::FindObjectsOfType<TrackGateBlocker>())
        gatesBlocked += blocker->gatesBlocked;
    line["gatesBlocked"] = gatesBlocked;
    int ownExitsBarred = 0;
    for (const TrackGatePreventSpawningTrainOnCorrectTrack* rule :
         engine::FindObjectsOfType<TrackGatePreventSpawningTrainOnCorrectTrack>())
        ownExitsBarred += rule->exitsBarred;
    line["ownExitsBarred"] = ownExitsBarred;
    int zoneCarriages = 0;
    for (const CountCarriagesTrigger* zone : engine::FindObjectsOfType<CountCarriagesTrigger>())
        zoneCarriages += zone->numberOfCarriages;
    line["zoneCarriages"] = zoneCarriages;
    int zoneCrashes = 0;
    for (const TrainCrashZone* zone : engine::FindObjectsOfType<TrainCrashZone>())
        zoneCrashes += zone->trainsCrashed;
    line["zoneCrashes"] = zoneCrashes;
    const AutoCommitConnectionController* commits = AutoCommitConnectionController::instance();
    line["autoCommits"] = commits ? commits->connectionsCommitted : 0;
    int trainsHurried = 0;
    for (const SpeedTrainsOffScreen* hurry : engine::FindObjectsOfType<SpeedTrainsOffScreen>())
        trainsHurried += hurry->trainsHurried;
    line["trainsHurried"] = trainsHurried;
    int connectionTrails = 0;
    for (const TrackConnectionParticles* particles : engine::FindObjectsOfType<TrackConnectionParticles>())
        connectionTrails += particles->trailsPlayed;
    line["connectionTrails"] = connectionTrails;
    if (const GameGoalTracker* tracker = GameGoalTracker::instance(); tracker && tracker->goal()) {
        nlohmann::ordered_json goal;
        goal["made"] = tracker->goal()->progressMade();
        goal["needed"] = tracker->goal()->progressNeeded();
        goal["met"] = tracker->isGoalMet();
        line["goal"] = goal;
    }
    nlohmann::ordered_json states = nlohmann::ordered_json::array();
    for (GameState s : postGame_)
        states.push_back(GameStateManager::Name(s));
    line["postGame"] = states;
    if (listScreens_) {
        line["screens"] = screensShown_;
        // The medals of the screens shown now, in their order ("won", "open", "locked").
        std::vector<std::string> medals;
        if (round)
            for (const RoundContext::Screen& screen : round->screens())
                if (screen.report && HeadlessScreenVisible(screen.object.Get()))
                    for (std::string& medal : screen.report().medals)
                        medals.push_back(std::move(medal));
        line["medals"] = medals;
    }
    return line.dump();
}

engine::Subscription HeadlessRound::PlayCommandLineLevel(engine::Engine& eng) {
    const std::string& level = engine::Application::commandLine().level;
    if (level.empty()) return {};
    const std::string path = WorldPath(level);
    // A level file outside the data folder (a test fixture, an author's work in progress) is read from
    // disk and made loadable under its own path.
    // A level that is missing or broken has nothing to play: the run fails rather than reporting an
    // empty round.
    if (std::filesystem::is_regular_file(level) && !engine::Resources::Exists(path)) {
        std::ifstream in(level, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        try {
            engine::Resources::Add(path, engine::Resources::ParseAsset(text.str(), level));
        } catch (const std::exception& e) {
            engine::Log::Error("{0}", e.what());
            engine::Application::QuitWithExitCode(1);
            return {};
        }
    } else if (!engine::Resources::Exists(path)) {
        engine::Log::Error("Level {0} not found (neither a file nor a level of the data folder {1})", level,
                           engine::Resources::Root().string());
        engine::Application::QuitWithExitCode(1);
        return {};
    }
    const auto asset = engine::Resources::LoadAsset(path);
    if (!asset) {  // its error is logged already
        engine::Application::QuitWithExitCode(1);
        return {};
    }
    // Level data whose world is missing would play an empty round.
    if (const auto data = std::dynamic_pointer_cast<LevelData>(asset); data && !data->GetWorldPrefab()) {
        engine::Log::Error("{0}: field 'worldPrefabRef': no level world '{1}' to play", level,
                           data->worldPrefabRef);
        engine::Application::QuitWithExitCode(1);
        return {};
    }
    // The round plays in the Game scene, as the boot does for a chosen level: the boot scene's loader
    // must not take it away to the world map.
    engine::SceneManager& scenes = eng.scenes();
    if (const int game = scenes.BuildIndexOf("Game"); game >= 0) scenes.LoadSceneNow(game);
    HeadlessRound& runner = HeadlessRound::Build(level, [](const std::string& line) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
        engine::Application::Quit();
    });
    // A run cut short by --seconds or --frames still reports how far the round got.
    const engine::ObjectId id = runner.id();
    HeadlessRound* r = &runner;
    return engine::Application::quitting().Subscribe([r, id] {
        if (engine::IsAlive(id)) r->Finish();
    });
}

}  // namespace sy
