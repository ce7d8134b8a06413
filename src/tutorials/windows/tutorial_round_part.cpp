// The round's tutorials: the tutorial states' runner, the in-round tutorial window and the rules that keep
// stars off trains (by the player's flags, a running tutorial, the wind), joined to every round (headless
// ones too: a round whose level plays a tutorial holds its spawning until the tutorial has run, so the
// window must be there to run it).
#include "tutorials/windows/tutorial_round_part.h"
#include "engine/assets/resources.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/render/view/camera.h"
#include "engine/ui/core/rect_transform.h"
#include "playerdata/records/tutorial_progress_data.h"
#include "round/assembly/round_assembly.h"
#include "round/assembly/round_context.h"
#include "round/input/level_game_input.h"
#include "round/level/level_controller.h"
#include "round/scoring/game_scoring_system.h"
#include "round/scoring/level_stats.h"
#include "round/stars/star_power_controller.h"
#include "round/states/state_game_tutorial.h"
#include "trains/crash/train_crash_manager.h"
#include "trains/environment/wind_source.h"
#include "tutorials/data/tutorial_data.h"
#include "tutorials/data/tutorials_database.h"
#include "tutorials/hints/handy_hint.h"
#include "tutorials/hints/handy_hint_flag_listener.h"
#include "tutorials/links/tutorial_star_spawning_rules.h"
#include "tutorials/links/tutorials_round_link.h"
#include "tutorials/windows/tutorial_window_builder.h"
#include "tutorials/windows/tutorial_window_in_game.h"
#include "ui/layout/ui_node.h"

namespace sy {
namespace {

void AddStarSpawningRules(engine::GameObject& round) {
    auto& rules = round.AddComponent<TutorialStarSpawningRules>();
    rules.services.progress = []() -> const TutorialProgressData* {
        return TutorialData::tutorialProgress();
    };
    rules.services.tutorialInProgress = [] { return StateGameTutorial::TutorialInProgress; };
    rules.services.findTutorial = [](const std::string& name) -> std::shared_ptr<const TutorialData> {
        const auto database = engine::Resources::Load<TutorialsDatabase>(TutorialsDatabase::kResourceName);
        return database ? database->FindByName(name) : nullptr;
    };
    rules.services.windRound = [] { return IWindSource::Current() != nullptr; };
}

void AddRoundTutorials(engine::GameObject& round, TutorialsRoundLink& link) {
    RoundAssembly::EnsureInScene<StateGameTutorial>(round);
    AddStarSpawningRules(round);
    engine::GameObject& canvas = TutorialWindowBuilder::Canvas(&round.transform(), "TutorialCanvas");
    // Hints are not inside the window, so they stay when a step hides the window.
    engine::ui::RectTransform& hints = UiNode(canvas.transform(), "Hints", {0.5f, 0.5f}, {0, 0}, {0, 0});
    hints.StretchToParent();
    engine::ui::RectTransform& window =
        TutorialWindowBuilder::Window(canvas.transform(), "TutorialWindowInGame");
    auto& host = window.gameObject().AddComponent<TutorialWindowInGame>();
    TutorialWindowBuilder::WireRunner(host.tutorialRunner, window);
    host.tutorialRunner.context.hintParent = &hints.transform();
    const engine::Ref<engine::Transform> hintLayer(&hints.transform());
    host.tutorialRunner.context.makeHandyHint = [hintLayer]() -> HandyHint* {
        engine::Transform* layer = hintLayer.Get();
        return layer ? TutorialWindowBuilder::MakeHandyHint(*layer, engine::Camera::main()) : nullptr;
    };
    // The counters a tutorial step may take back, made by the earlier parts of the assembly.
    TutorialRoundAdapter::Results results;
    results.stats = RoundContext::On(round).levelStats();
    results.scoring = engine::FindObjectOfType<GameScoringSystem>(true);
    results.stars = engine::FindObjectOfType<StarPowerController>(true);
    results.crashes = engine::FindObjectOfType<TrainCrashManager>(true);
    results.input = engine::FindObjectOfType<LevelGameInput>(true);
    // The round's flag hints (scene objects of the round) read the same round and draw on the same layer.
    for (HandyHintFlagListener* listener : engine::FindObjectsOfType<HandyHintFlagListener>(true))
        listener->Bind(
            std::make_shared<TutorialRoundAdapter>(RoundContext::On(round).levelController(), results),
            host.tutorialRunner.context.makeHandyHint);
    host.Bind(link, link.runnerEvents(), RoundContext::On(round).levelController(), std::move(results));
    RoundContext::On(round).AddScreen("TutorialWindowInGame", window.gameObject());
    // The hints draw over the window (they never take taps, so taps still reach it).
    hints.transform().SetAsLastSibling();
}

}  // namespace

// The tutorials join the round's context before the services that ask them (the level controller queues
// the level's tutorial as PreGame begins); the window that runs them comes last, over the round's view.
// The crash screen (a crash costs cargo and may offer a salvage) is in use once the player has laid tiles.
void RegisterTutorialsOnContextPart(TutorialsRoundLink& tutorials) {
    RoundAssembly::RegisterPart(
        "RoundTutorialsOnContext", RoundAssembly::ROUND_TUTORIALS, [&tutorials](engine::GameObject& round) {
            RoundContext& context = RoundContext::On(round);
            context.SetTutorials(&tutorials);
            context.SetCrashScreenRule([] {
                const TutorialProgressData* progress = TutorialData::tutorialProgress();
                return progress && (progress->flags() & TutorialCompleteFlags::PlacedTiles) ==
                                       TutorialCompleteFlags::PlacedTiles;
            });
        });
}

void RegisterRoundTutorialsPart(TutorialsRoundLink& tutorials) {
    RoundAssembly::RegisterPart(
        "RoundTutorials", RoundAssembly::ROUND_VIEW + 60,
        [&tutorials](engine::GameObject& round) { AddRoundTutorials(round, tutorials); });
}

}  // namespace sy
