/*
 * Shows a number picked by the value field, which arrives through two handlers: one reads the
 * player's saved data, the other currency and the world map. Both merely set a target on
 * displayNum_; Update moves the displayed number towards it and redraws the text. Each handler
 * ignores the kinds that belong to the other, so both can run for any label.
 */
#include "roundscreens/hud/labels/game_value_label.h"

#include <fmt/format.h>

#include "economy/currency/currency_manager.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/time/time.h"
#include "engine/ui/text/text.h"
#include "playerdata/player_progression.h"
#include "tiles/player_tile_bank.h"
#include "worldmap/cell_object.h"
#include "worldmap/network/network_scoring_system.h"
#include "worldmap/network/world_map_locations.h"

namespace sy {

SY_REGISTER_COMPONENT(GameValueLabel);

void GameValueLabel::Start() {
    // A label assigned beforehand is kept; otherwise the text on the same object is used.
    if (!label.Get()) label = GetComponent<engine::ui::Text>();
    willSave_ =
        PlayerProgression::OnDataWillSave.Subscribe([this](PlayerProgression& p) { OnDataWillSave(p); });
    rebuilt_ = WorldMapLocations::OnMapPathsRebuilt().Subscribe([this] { OnMapPathsRebuilt(); });
    // Update redraws only when the count reports a change, so the initial 0 is drawn by hand.
    displayNum_.SetValue(0);
    Show(0);
    engine::StartRoutine(*this, RefreshNextFrame());
}

void GameValueLabel::OnDestroy() {
    // Both handlers capture this, so they must be dropped before the component goes away.
    willSave_ = {};
    rebuilt_ = {};
}

// Sets the first target without waiting for a save or a path rebuild. The frame's delay gives
// objects started in the same frame a chance to set themselves up.
engine::Routine GameValueLabel::RefreshNextFrame() {
    co_await engine::NextFrame{};
    if (PlayerProgression::IsLoaded()) OnDataWillSave(*PlayerProgression::instance());
    OnMapPathsRebuilt();
}

// Currency is served here rather than in OnDataWillSave, so a changed balance reaches the label at
// the next path rebuild.
void GameValueLabel::OnMapPathsRebuilt() {
    switch (value) {
        case Value::Currency:
            displayNum_.SetTarget(static_cast<int>(economy::CurrencyManager::Balance(whichCurrency)));
            break;
        case Value::LocationsConnected:
            if (const WorldMapLocations* map = WorldMapLocations::instance())
                displayNum_.SetTarget(WorldMapLocationUtils::NumConnectedLocations(*map));
            break;
        case Value::NetworkConnectionValue:
            if (NetworkScoringSystem* network = NetworkScoringSystem::instance())
                displayNum_.SetTarget(network->GetNetworkScore());
            break;
        default:
            break;
    }
}

void GameValueLabel::OnDataWillSave(PlayerProgression& progression) {
    PlayerDataStore* save = progression.activePlayerData();
    if (!save) return;
    // Takes a pointer to a LevelProgress field and adds that field over the saved cities: 10, 0
    // and 5 give 15.
    const auto sum = [save](auto field) {
        long long total = 0;
        for (const auto& [city, progress] : save->levelProgress)
            total += progress.*field;
        return static_cast<int>(total);
    };
    switch (value) {
        case Value::TotalTrainsDelivered:
            displayNum_.SetTarget(sum(&LevelProgress::totalTrains));
            break;
        case Value::CoinsEarnedTotal:
            displayNum_.SetTarget(sum(&LevelProgress::totalCoinsEarned));
            break;
        case Value::TotalFreightDelivered:
            displayNum_.SetTarget(sum(&LevelProgress::totalFreightDelivered));
            break;
        case Value::OwnedTiles:
            displayNum_.SetTarget(PlayerTileBank::GetTotalTileCount());
            break;
        case Value::OwnedTrains:
            // Every shipment train record in the save is a train the player owns.
            displayNum_.SetTarget(static_cast<int>(save->GetShipmentTrains().trains.size()));
            break;
        case Value::GoalsCompleted:
            displayNum_.SetTarget(save->GetObjectiveProgress().CountCompletedObjectives());
            break;
        default:
            break;  // minutes played has no source: the label keeps 0
    }
}

void GameValueLabel::Update() {
    if (displayNum_.Update(engine::Time::deltaTime() * 2.0f)) Show(displayNum_.value());
}

void GameValueLabel::Show(int shown) {
    engine::ui::Text* text = label.Get();
    if (!text) return;
    try {
        // The format is known only at run time, so a malformed one throws here and the bare number
        // is shown instead. The default format turns 25 into $25.
        text->SetText(fmt::format(fmt::runtime(formatText), shown));
    } catch (const fmt::format_error& e) {
        engine::Log::Error("GameValueLabel: bad format \"{0}\": {1}", formatText, e.what());
        text->SetText(std::to_string(shown));
    }
}

}  // namespace sy
