/*
 * Counts what an automated run achieves and returns it as one line of JSON. The constructor takes
 * the start values of tiles, city levels and three currencies, then subscribes to game events
 * whose handlers update the counters. Each loaded scene is searched for a map whose commits
 * refresh the tile count, and a round's end is counted once its level has been passed to
 * JoinRound. ToJson joins the counters with values read again from the save, so its tile and level
 * figures are differences from the start.
 */
#include "autoplay/auto_play_summary.h"

#include <nlohmann/json.hpp>

#include "autoplay/auto_play_controller.h"
#include "economy/currency/currency.h"
#include "economy/currency/currency_manager.h"
#include "engine/assets/resources.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"
#include "objectives/city_objective.h"
#include "objectives/objective_progress_record.h"
#include "round/level/level_data.h"
#include "round/level/round_level.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/map_context.h"
#include "tiles/player_tile_bank.h"
#include "ui/windows/simple_state.h"
#include "ui/windows/state_manager.h"
#include "worldmap/city_location.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/map_city_data.h"
#include "worldmap/network/world_map_locations.h"

namespace sy {

using economy::Currency;
using economy::CurrencyManager;
using objectives::CityObjective;

namespace {
constexpr const char* CITY_CATALOGUE = "worldmap/MapCityData";
// The map state in which a factory's connections window shows.
constexpr const char* FACTORY_WINDOW_STATE = "PortConnections";
}  // namespace

// A scene without a map context leaves both the held subscription and tilesPlaced as they were.
void AutoPlaySummary::ListenToCommitsOf(const engine::Scene& scene) {
    // The summary outlives each map: it listens to the commits of the map a scene brings. Net: tiles
    // committed to the map since the start, less those taken off it again.
    if (MapContext* map = MapContext::InScene(scene))
        mapCommits_ = map->editSession.OnCommitMapChanges.Subscribe(
            [this] { tilesPlaced = TilesOnMapInSave() - tilesOnMapAtStart_; });
}

AutoPlaySummary::AutoPlaySummary() {
    // Registered before the first reads of balances and save, so errors logged during those reads
    // are counted too.
    engine::Log::AddSink(this);
    for (const char* name : {Currency::COINS, Currency::TOKENS, Currency::ROCKET_BOOSTERS})
        TrackCurrency(name);
    // Baseline for a signed difference: 12 tiles now and 15 later give 3, while 10 later give -2.
    tilesOnMapAtStart_ = TilesOnMapInSave();
    completedLevelsAtStart_ = CompletedLevelsInSave();
    if (engine::SceneManager* scenes = engine::SceneManager::Current()) {
        // The scene already active gets its commit listener here, as its load event has passed;
        // this call does not add it to scenesEntered.
        ListenToCommitsOf(scenes->GetActiveScene());
        subscriptions_ += scenes->sceneLoaded.Subscribe([this](engine::Scene& scene, engine::LoadSceneMode) {
            ++scenesEntered[scene.name()];
            ListenToCommitsOf(scene);
        });
    }
    subscriptions_ += WorldMapLocations::OnNewLocationAddedToNetwork().Subscribe([this](MapTileLocation& l) {
        (l.isCity ? citiesConnected : factoriesConnected).insert(l.GetLocationName());
    });
    subscriptions_ += StateManager::OnStateChanged().Subscribe([this](SimpleState& state) {
        const StateManager* manager = StateManager::instance();
        // The event carries the state that changed, which need not be the one on top; a change of
        // the factory window while another state covers it is not counted.
        if (state.gameObject().name == FACTORY_WINDOW_STATE && manager && manager->GetTopState() == &state)
            ++factoryWindowsOpened;
    });
    subscriptions_ += CityObjective::StaticOnStateChanged.Subscribe([this](CityObjective& o) {
        if (o.progress() && o.progress()->completed()) objectivesCompleted.insert(o.data().uniqueId);
    });
    // Spending is derived from falls in the balance: with last at 100 and a balance of 70, spent
    // grows by 30 and last becomes 70. A rise only moves last, since income is counted by the next
    // handler.
    subscriptions_ += CurrencyManager::OnCurrencyUpdated.Subscribe([this](const Currency& c) {
        TrackCurrency(c.name());
        CurrencyRecord& r = currencies[c.name()];
        const std::int64_t now = CurrencyManager::Balance(c);
        if (now < r.last) r.spent += r.last - now;
        r.last = now;
    });
    subscriptions_ +=
        CurrencyManager::OnCurrencyGiven.Subscribe([this](const Currency& c, std::int32_t amount) {
            // Must come before the index below, which would otherwise create a record whose start
            // was not read from the balance.
            TrackCurrency(c.name());
            currencies[c.name()].earned += amount;
        });
    subscriptions_ += AutoPlayController::OnStopped.Subscribe([this](bool byTouch) {
        if (byTouch) stoppedByTouch = true;
    });
}

AutoPlaySummary::~AutoPlaySummary() {
    // The log was given this object's address, so it has to be withdrawn before the object goes.
    engine::Log::RemoveSink(this);
}

void AutoPlaySummary::JoinRound(RoundLevelController& level) {
    // The event is the level controller's own: it is alive whenever its handler runs.
    roundEnded_ = level.OnLevelEnded.Subscribe([this, &level](EndGameReason reason) {
        const LevelData* data = level.levelData();
        std::string name = data ? data->name : std::string("?");
        // Keeps what follows the last slash: "a/b/c" becomes "c", and a name without a slash stays
        // whole.
        if (const std::size_t slash = name.find_last_of('/'); slash != std::string::npos)
            name.erase(0, slash + 1);
        levelsPlayed.push_back(std::move(name));
        ++roundsPlayed;
        ++roundEndings[ToString(reason)];
    });
}

void AutoPlaySummary::Write(const engine::LogEntry& entry) {
    if (entry.level == engine::LogLevel::Error) ++errorsLogged;
}

void AutoPlaySummary::TrackCurrency(const std::string& name) {
    // A known currency keeps its record, so start stays the balance at first sight however often
    // this is called.
    if (currencies.count(name)) return;
    CurrencyRecord r;
    r.start = r.last = CurrencyManager::Balance(Currency(name));
    currencies[name] = r;
}

int AutoPlaySummary::TilesOnMapInSave() const {
    int n = 0;
    for (const TileDefinition& t : PlayerTileBank::LoadTiles())
        if (t.isOnMap) n += t.count > 0 ? t.count : 1;
    return n;
}

// Maps city name to unlocked level; empty when the catalogue cannot be loaded.
std::map<std::string, int> AutoPlaySummary::CompletedLevelsInSave() {
    std::map<std::string, int> out;
    if (const auto cities = engine::Resources::Load<MapCityData>(CITY_CATALOGUE))
        for (const std::shared_ptr<CityLocation>& city : cities->AllCities())
            if (city) out[city->name()] = city->UnlockedCityLevel();
    return out;
}

std::string AutoPlaySummary::ToJson() const {
    nlohmann::ordered_json line;
    line["autoplay"] = true;
    line["gameSeconds"] = engine::Time::unscaledTimeAsDouble();
    line["scenesEntered"] = scenesEntered;
    nlohmann::ordered_json rounds;
    rounds["played"] = roundsPlayed;
    rounds["endings"] = roundEndings;
    rounds["levels"] = levelsPlayed;
    line["rounds"] = rounds;
    line["citiesConnected"] = citiesConnected;
    line["factoriesConnected"] = factoriesConnected;
    line["factoryWindowsOpened"] = factoryWindowsOpened;
    // What the save holds now, net of the start: tiles can leave the map without a commit too.
    line["tilesPlaced"] = TilesOnMapInSave() - tilesOnMapAtStart_;
    line["objectivesCompleted"] = objectivesCompleted.size();
    int levelsCompleted = 0;
    std::vector<std::string> levelledUp;
    for (const auto& [name, now] : CompletedLevelsInSave()) {
        const auto before = completedLevelsAtStart_.find(name);
        // A city absent from the baseline counts from 0. Going from level 2 to 4 adds 2 to
        // levelsCompleted but lists the city once.
        const int gained = now - (before == completedLevelsAtStart_.end() ? 0 : before->second);
        if (gained <= 0) continue;
        levelsCompleted += gained;
        levelledUp.push_back(name);
    }
    line["levelsCompleted"] = levelsCompleted;
    line["citiesLevelledUp"] = levelledUp;
    nlohmann::ordered_json money = nlohmann::ordered_json::object();
    for (const auto& [name, r] : currencies) {
        nlohmann::ordered_json c;
        c["start"] = r.start;
        c["earned"] = r.earned;
        c["spent"] = r.spent;
        // Read afresh rather than taken from last. Start plus earned less spent need not equal it,
        // because a rise without a given event is not in earned.
        c["end"] = CurrencyManager::Balance(Currency(name));
        money[name] = c;
    }
    line["currencies"] = money;
    line["errorsLogged"] = errorsLogged;
    line["stoppedByTouch"] = stoppedByTouch;
    return line.dump();
}

}  // namespace sy
