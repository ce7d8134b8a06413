/*
 * Stores and finds the services one round shares. On puts the context on the round's root, the
 * setters fill it, and the getters hand out what is there or null. Components elsewhere in the
 * scene reach it through Of, which goes by way of InScene and its small cache. StatesOf and
 * LevelOf build on that, so they too give null outside a round. Callers must expect null before a
 * service is set, and the objects held by Ref read null again once they are gone.
 */
#include "round/assembly/round_context.h"

#include <array>

#include "engine/render/view/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_roots.h"
#include "round/assembly/round_services.h"
#include "round/assembly/round_tutorials.h"
#include "round/cargo/cargo_currency.h"
#include "round/cargo/cargo_round_stats.h"
#include "round/cargo/container_cargo_object.h"
#include "round/cargo/game_cargo_manager.h"
#include "round/cargo/reward_container_row.h"
#include "round/cargo/train_collision_star_dropper.h"
#include "round/crashes/crash_feedback_round.h"
#include "round/input/level_game_input.h"
#include "round/level/game_timer.h"
#include "round/level/level_controller.h"
#include "round/level/round_level.h"
#include "round/night/round_time_of_day.h"
#include "round/pickups/pickup.h"
#include "round/pickups/pickup_rewards.h"
#include "round/scoring/level_stats.h"
#include "round/scoring/level_stats_services.h"
#include "round/sounds/round_effect_sounds.h"
#include "round/spawning/spawn_controller_level.h"
#include "round/stars/train_star.h"
#include "round/states/game_state_manager.h"
#include "round/states/round_count_up_screen.h"
#include "round/states/run_ready_start_go.h"
#include "round/zones/carriage_splash_trigger.h"
#include "trains/trains_round.h"

namespace sy {

RoundContext& RoundContext::On(engine::GameObject& round) {
    return engine::GetOrAddComponent<RoundContext>(round);
}

// There are three answers: nullopt means no rule is installed, while true and false come from
// running the rule anew on each call, so the answer may change during a round.
std::optional<bool> RoundContext::crashScreenEnabled() const {
    if (!crashScreenRule_) return std::nullopt;
    return crashScreenRule_();
}

// Looks only at the component's own object, with no scene search, so a component on a child of the
// root does not find the root's context this way.
RoundContext* RoundContext::Beside(const engine::Component& onRoot) {
    return onRoot.gameObject().GetComponent<RoundContext>();
}

RoundContext* RoundContext::Of(const engine::Component& inScene) {
    const engine::Scene* scene = inScene.gameObject().scene();
    return scene ? InScene(*scene) : nullptr;
}

GameStateManager* RoundContext::StatesOf(const engine::Component& inScene) {
    const RoundContext* round = Of(inScene);
    if (!round) return nullptr;
    if (GameStateManager* states = round->states()) return states;
    // Build adds the state manager to the root before it calls SetStates, and in between states()
    // is still null. The manager is then found as a component beside the context.
    return round->gameObject().GetComponent<GameStateManager>();
}

RoundLevelController* RoundContext::LevelOf(const engine::Component& inScene) {
    const RoundContext* round = Of(inScene);
    return round ? round->level() : nullptr;
}

RoundContext* RoundContext::InScene(const engine::Scene& scene) {
    // The HUD, themes and views ask every frame: the context found last for a scene answers while it is
    // still alive on a root of that scene, and only then are the scene's roots searched again.
    struct Found {
        const engine::Scene* scene = nullptr;
        engine::Ref<RoundContext> context;
    };
    static std::array<Found, 4> found;
    static std::size_t next = 0;
    for (const Found& f : found) {
        if (f.scene != &scene) continue;
        RoundContext* c = f.context.Get();
        // Each check matters: the context may have been destroyed, moved to another scene or
        // placed under a parent, and a new scene may sit at an old one's address. A stale entry
        // does not end the loop, since a later slot can hold the current context.
        if (c && c->gameObject().scene() == &scene && !c->transform().parent()) return c;
    }
    RoundContext* c = engine::FindOnSceneRoots<RoundContext>(scene);
    // A failed search is not stored, so a round built later in the same scene is found on the next
    // call. Slots fill as 0, 1, 2, 3 and then 0 again, so a fifth find replaces the oldest.
    if (c) {
        found[next] = {&scene, c};
        next = (next + 1) % found.size();
    }
    return c;
}

// Not const, unlike the plain getters, since asking may create the object: when the scene has
// none, or the root is in no scene, TrainsRound::On supplies it for this root. The lookup is
// repeated on each call.
TrainsRound& RoundContext::trains() {
    // One per scene: what the scene's objects joined while it loaded (before the round was built) is the
    // round's.
    if (TrainsRound* inScene = gameObject().scene() ? TrainsRound::FindIn(*gameObject().scene()) : nullptr)
        return *inScene;
    return TrainsRound::On(gameObject());
}

GameStateManager* RoundContext::states() const {
    return states_.Get();
}

GameTimer* RoundContext::timer() const {
    return timer_.Get();
}

LevelController* RoundContext::levelController() const {
    return levelController_.Get();
}

LevelStats* RoundContext::levelStats() const {
    return levelStats_.Get();
}

engine::Camera* RoundContext::uiCamera() const {
    return uiCamera_.Get();
}

void RoundContext::SetUiCamera(engine::Camera* camera) {
    uiCamera_ = camera;
}

void RoundContext::SetABTesting(RoundABTesting* groups, engine::Object& holder) {
    abTesting_.Set(groups, holder);
}

void RoundContext::SetHighScores(RoundHighScores* scores) {
    highScores_.Set(scores);
}

void RoundContext::SetInput(RoundInput* input) {
    input_.Set(input);
}

void RoundContext::SetBoosts(RoundBoosts* boosts) {
    boosts_.Set(boosts);
}

void RoundContext::SetObjectives(RoundObjectives* objectives) {
    objectives_.Set(objectives);
}

void RoundContext::SetPostGameScreens(RoundPostGameScreens* screens) {
    postGameScreens_.Set(screens);
}

void RoundContext::SetCountUpScreen(RoundCountUpScreen* screen) {
    countUpScreen_.Set(screen);
}

void RoundContext::SetContainerRow(RewardContainerRow* row) {
    containerRow_.Set(row);
}

// Changes only what level() answers; levelController() keeps giving the controller the assembly
// installed.
void RoundContext::SetLevel(RoundLevelController* level) {
    level_.Set(level);
}

void RoundContext::SetTutorials(RoundTutorials* tutorials) {
    tutorials_.Set(tutorials);
}

void RoundContext::SetStarSpawningRules(StarSpawningRules* rules) {
    starSpawningRules_.Set(rules);
}

void RoundContext::SetPickupFlavourText(PickupFlavourText* texts) {
    pickupFlavourText_.Set(texts);
}

void RoundContext::SetCrashPresentation(RoundCrashPresentation* presentation) {
    crashPresentation_.Set(presentation);
}

void RoundContext::SetPickupRewards(PickupRewards* rewards) {
    pickupRewards_.Set(rewards);
}

void RoundContext::SetWeather(RoundWeather* weather) {
    weather_.Set(weather);
}

void RoundContext::SetContainerKinds(CargoContainerKinds* kinds, engine::Object& holder) {
    containerKinds_.Set(kinds, holder);
}

void RoundContext::SetContainerSounds(ContainerSounds* sounds) {
    containerSounds_.Set(sounds);
}

void RoundContext::SetCargoAssignment(CargoAssignmentRound* assignment, engine::Object& holder) {
    cargoAssignment_.Set(assignment, holder);
}

void RoundContext::SetStarsMultiplierPanel(RoundStarsMultiplierPanel* panel) {
    starsMultiplierPanel_.Set(panel);
}

void RoundContext::SetStatsProgress(LevelStatsProgress* progress) {
    statsProgress_.Set(progress);
}

void RoundContext::SetStatsCity(LevelStatsCity* city) {
    statsCity_.Set(city);
}

void RoundContext::SetStatsPlayServices(LevelStatsPlayServices* services, engine::Object& owner) {
    statsPlayServices_.Set(services, owner);
}

void RoundContext::SetStatsPlayServices(LevelStatsPlayServices* services) {
    statsPlayServices_.Set(services);
}

void RoundContext::SetStatsScreens(LevelStatsScreens* screens) {
    statsScreens_.Set(screens);
}

// The context does not own the manager, which Build adds as a component of the root; it only keeps
// a Ref to it.
void RoundContext::SetStates(GameStateManager& states) {
    states_ = &states;
}

void RoundContext::SetTimer(GameTimer& timer) {
    timer_ = &timer;
}

void RoundContext::SetLevelController(LevelController& controller) {
    levelController_ = &controller;
    level_.Set(&controller);
    controller.SetRound(*this);
}

void RoundContext::SetLevelStats(LevelStats& stats) {
    levelStats_ = &stats;
}

void RoundContext::SetSounds(RoundSounds* sounds) {
    sounds_.Set(sounds);
}

void RoundContext::SetCountdownSounds(CountdownSounds* sounds) {
    countdownSounds_.Set(sounds);
}

void RoundContext::SetEffectSounds(RoundEffectSounds* sounds) {
    effectSounds_.Set(sounds);
}

void RoundContext::SetCrashLives(RoundCrashLives* lives) {
    crashLives_.Set(lives);
}

void RoundContext::SetLookupLevel(RoundLookupLevel* level) {
    lookupLevel_.Set(level);
}

void RoundContext::SetSpawnGoal(SpawnControllerGoal* goal) {
    spawnGoal_.Set(goal);
}

void RoundContext::SetTimeOfDay(RoundTimeOfDay* sun) {
    timeOfDay_.Set(sun);
}

}  // namespace sy
