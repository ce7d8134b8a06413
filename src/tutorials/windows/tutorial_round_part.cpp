// The round's tutorials: the tutorial states' runner and the in-round tutorial window, joined to every
// round (headless ones too: a round whose level plays a tutorial holds its spawning until the tutorial has
// run, so the window must be there to run it).
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/render/camera.h"
#include "engine/ui/core/rect_transform.h"
#include "round/assembly/round_assembly.h"
#include "round/assembly/round_context.h"
#include "round/level/level_controller.h"
#include "round/states/state_game_tutorial.h"
#include "tutorials/hints/handy_hint.h"
#include "tutorials/links/tutorials_round_link.h"
#include "tutorials/windows/tutorial_window_builder.h"
#include "tutorials/windows/tutorial_window_in_game.h"
#include "ui/layout/ui_node.h"

namespace sy {
namespace {

void AddRoundTutorials(engine::GameObject& round) {
    RoundAssembly::EnsureInScene<StateGameTutorial>(round);
    TutorialsRoundLink& link = TutorialsRoundLink::Instance();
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
    host.Bind(link, link.runnerEvents(), RoundContext::On(round).levelController());
    // The hints draw over the window (they never take taps, so taps still reach it).
    hints.transform().SetAsLastSibling();
}

[[maybe_unused]] const bool kRegisteredRoundTutorials =
    RoundAssembly::RegisterPart("RoundTutorials", RoundAssembly::ROUND_VIEW + 60, AddRoundTutorials);

}  // namespace
}  // namespace sy
