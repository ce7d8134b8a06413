#include "round/assembly/round_context.h"

#include "engine/render/view/camera.h"
#include "engine/scene/scene.h"
#include "round/assembly/round_services.h"
#include "round/assembly/round_tutorials.h"
#include "round/level/game_timer.h"
#include "round/level/level_controller.h"
#include "round/level/round_level.h"
#include "round/scoring/level_stats.h"
#include "round/states/game_state_manager.h"
#include "round/states/round_count_up_screen.h"
#include "trains/trains_round.h"

namespace sy {

RoundContext& RoundContext::On(engine::GameObject& round) {
    if (RoundContext* existing = round.GetComponent<RoundContext>()) return *existing;
    return round.AddComponent<RoundContext>();
}

std::optional<bool> RoundContext::crashScreenEnabled() const {
    if (!crashScreenRule_) return std::nullopt;
    return crashScreenRule_();
}

RoundContext* RoundContext::Beside(const engine::Component& onRoot) {
    return onRoot.gameObject().GetComponent<RoundContext>();
}

RoundContext* RoundContext::Of(const engine::Component& inScene) {
    const engine::Scene* scene = inScene.gameObject().scene();
    return scene ? InScene(*scene) : nullptr;
}

RoundContext* RoundContext::InScene(const engine::Scene& scene) {
    for (engine::GameObject* root : scene.GetRootGameObjects())
        if (RoundContext* context = root ? root->GetComponent<RoundContext>() : nullptr) return context;
    return nullptr;
}

TrainsRound& RoundContext::trains() {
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

void RoundContext::SetLevel(RoundLevelController* level) {
    level_.Set(level);
}

void RoundContext::SetTutorials(RoundTutorials* tutorials) {
    tutorials_.Set(tutorials);
}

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

}  // namespace sy
