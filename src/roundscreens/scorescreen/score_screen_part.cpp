// The score screen joins every assembled round whose scene places one (the Game scene's "ScoreScreen"
// object): it is built for the round with the round's statistics, its level and city, the state stack
// whose ScoreScreen state opens it, and the two ways out. Playing again keeps the city and its cargo and
// takes the level the player has now chosen; quitting loads the world map, which focuses the city again.
// A level opened by its path stands for no city of its own; when it is one of a shipped city's levels,
// the star medals are that city's, as the player's save holds them, with the round as that level's.
#include <memory>

#include "core/boot/loading_bar_display.h"
#include "economy/purchase/auto_purchase_xp_bar.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/ui/core/canvas_group.h"
#include "playerdata/player_progression.h"
#include "round/assembly/round_assembly.h"
#include "round/assembly/round_context.h"
#include "round/level/level_controller.h"
#include "round/scoring/level_stats.h"
#include "round/states/game_state_manager.h"
#include "roundscreens/round_screens_parts.h"
#include "roundscreens/scorescreen/city_star_medals.h"
#include "roundscreens/scorescreen/game_reward_star_medal.h"
#include "roundscreens/scorescreen/game_reward_star_medals_panel.h"
#include "roundscreens/scorescreen/game_reward_view.h"
#include "roundscreens/scorescreen/score_screen.h"
#include "roundscreens/scorescreen/score_screen_tutorials.h"
#include "worldmap/city_location.h"
#include "worldmap/map_city_data.h"

namespace sy {
namespace {

void PlaySameCityAgain() {
    LevelLaunchConfig next = LevelController::StaticLaunchConfiguration();
    // The city's chosen level may have changed on the star medals.
    if (next.CityLocation() && !next.didOverrideLevelData()) next.SetLocation(next.CityLocation());
    LevelController::SetStaticLaunchConfiguration(next);
    LoadingBarDisplay::LoadScene(Scenes::Game);
}

const char* ScoreScreenMedalWord(GameRewardStarMedal::UnlockState state) {
    using State = GameRewardStarMedal::UnlockState;
    switch (state) {
        case State::JUST_UNLOCKED:
        case State::UNLOCKED:
            return "won";
        case State::IN_PROGRESS:
            return "open";
        case State::LOCKED:
        case State::UNLOCKING:
            break;
    }
    return "locked";
}

/// The medals the star tab has made (none before it first opens), and whether one is still counting. A
/// medal on a tab that is not shown counts only once its tab opens, so it does not hold the screen up.
RoundContext::ScreenReport ScoreScreenMedalsReport(const GameRewardStarMedalsPanel* panel) {
    RoundContext::ScreenReport report;
    if (!panel) return report;
    for (const engine::Ref<GameRewardStarMedal>& ref : panel->medals)
        if (const GameRewardStarMedal* medal = ref.Get()) {
            report.settling = report.settling || (medal->isActiveAndEnabled() &&
                                                  (medal->IsAnimating() || medal->countPending()));
            report.medals.emplace_back(ScoreScreenMedalWord(medal->unlockState));
        }
    return report;
}

void AddScoreScreen(engine::GameObject& round) {
    ScoreScreen* screen = engine::FindObjectOfType<ScoreScreen>(true);
    RoundContext& context = RoundContext::On(round);
    GameStateManager* states = context.states();
    LevelStats* found = context.levelStats();
    if (!screen || !states || !found) return;
    LevelStats& stats = *found;
    const LevelLaunchConfig& launch = LevelController::StaticLaunchConfiguration();
    ScoreScreenRound services;
    services.stats = &stats;
    services.level = launch.GetLevelData();
    services.levelDataOverridden = launch.didOverrideLevelData();
    if (services.level) services.hud = services.level->HUD;
    services.playAgain = PlaySameCityAgain;
    services.quitToMap = [] { LoadingBarDisplay::LoadScene(Scenes::World); };
    // The round's XP bar, as the Game scene places it, when the screen asks.
    services.xpBarHasContainer = [] {
        const auto* bar = engine::FindObjectOfType<economy::AutoPurchaseXPBar>();
        return bar && bar->WillOrDoesHaveContainer();
    };
    services.xpBarCostRemaining = []() -> std::int64_t {
        const auto* bar = engine::FindObjectOfType<economy::AutoPurchaseXPBar>();
        return bar ? bar->GetCostRemaining() : 0;
    };
    services.highScores = [round = engine::Ref<RoundContext>(&context)]() -> RoundHighScores* {
        const RoundContext* r = round.Get();
        return r ? r->highScores() : nullptr;
    };
    services.tutorials = screen->gameObject().GetComponent<ScoreScreenTutorials>();
    std::shared_ptr<const CityLocation> located =
        std::dynamic_pointer_cast<const CityLocation>(launch.CityLocation());
    if (!located && launch.CityLocation() && !launch.CityLocation()->keepsProgress() && services.level) {
        located = MapCityData::CityOfLevel(*services.level);
        if (located) services.cityLevel = located->LevelIndexOf(*services.level);
    }
    std::shared_ptr<StarMedalCity> city;
    if (located)
        city = std::make_shared<CityStarMedals>(
            located, PlayerProgression::IsInitialised() ? PlayerProgression::instance() : nullptr,
            screen->LevelNames(), &context);
    engine::Ref<LevelStats> statsRef = &stats;
    const int cityLevel = services.cityLevel;
    screen->Build(services, *states, std::move(city), [statsRef, cityLevel] {
        const LevelStats* s = statsRef.Get();
        StarMedalRound round = s ? StarMedalRound::From(*s) : StarMedalRound{};
        if (cityLevel >= 0) round.playedLevel = cityLevel;
        return round;
    });
    // Shown while its window is: the scene object's name is the screen's. It tells of its medals.
    if (const GameRewardView* view = screen->view.Get())
        if (engine::ui::CanvasGroup* window = view->window.Get())
            context.AddScreen(screen->gameObject().name, window->gameObject(),
                              [panel = screen->medals] { return ScoreScreenMedalsReport(panel.Get()); });
}

}  // namespace

void RegisterScoreScreenPart() {
    RoundAssembly::RegisterPart("ScoreScreen", RoundAssembly::ROUND_VIEW + 45, AddScoreScreen);
}

}  // namespace sy
