// The round flow joins the boot before the first scene loads: the boot's first-start check and the
// map's rounds are handed the run's tutorials, which the map module below them cannot name.
#include "engine/app/application.h"
#include "mapscreens/round_launcher.h"
#include "tutorials/links/tutorials_round_link.h"

namespace sy {
namespace {

[[maybe_unused]] const bool kRoundFlowInstalled = engine::Application::RegisterBeforeSceneLoad(
    [](engine::Engine&) { RoundLauncher::InstallRoundFlow(&TutorialsRoundLink::Instance()); });

}  // namespace
}  // namespace sy
