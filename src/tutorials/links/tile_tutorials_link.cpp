#include "tutorials/links/tile_tutorials_link.h"

#include <memory>

#include "engine/app/application.h"
#include "tiles/bags/tutorial_enabled_gacha_bag.h"
#include "tiles/trader/open_tile_trade_button.h"
#include "tutorials/data/tutorial_data.h"
#include "tutorials/links/tutorials_round_link.h"
#include "tutorials/queue/tutorial_queue.h"

namespace sy {

bool TileTutorialsLink::QueueIfNew(const std::string& tutorial) {
    if (TutorialQueue::HasTutorialQueued()) return false;
    const std::shared_ptr<TutorialData> data = TutorialsRoundLink::Load(tutorial);
    if (!data || data->HasTutorialBeenCompleted() || !TutorialQueue::CheckToQueueTutorial(*data))
        return false;
    TutorialQueue::QueueTutorial(data);
    return true;
}

void TileTutorialsLink::Install() {
    OpenTileTradeButton::queueTutorialInstead = [](const std::string& t) { return QueueIfNew(t); };
    TutorialEnabledGachaBag::tutorialQueue = [](const std::string& t) { QueueIfNew(t); };
}

void TileTutorialsLink::Uninstall() {
    OpenTileTradeButton::queueTutorialInstead = nullptr;
    TutorialEnabledGachaBag::tutorialQueue = nullptr;
}

namespace {

[[maybe_unused]] const bool kTileTutorialsLinkRegistered =
    engine::Application::RegisterBeforeSceneLoad([](engine::Engine&) { TileTutorialsLink::Install(); });

}  // namespace
}  // namespace sy
