/*
 * Fills one row from a before-and-after statement of its slot and schedules the row's animations.
 * LoadInitialData picks the locked, empty or connected branch, works out the delays from the key
 * and row counts its caller passes in, and hands on to UpdateKeysRequired, or to SnapProgressBar
 * and then UpdateStackData. UpdateStackData also remembers the data type it was given, so the next
 * load keeps the same column. Widgets that are not set are passed over throughout.
 */
#include "mapscreens/factory/factory_connection_tile_value_summary.h"

#include <cmath>

#include "economy/currency/count_up_value.h"
#include "engine/object/game_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "mapscreens/effects/map_effect_context.h"
#include "mapscreens/factory/factory_connection_tile_value.h"
#include "mapscreens/factory/summary_pre_post_change_statement.h"
#include "shipments/factory_location.h"
#include "shipments/map_location_factory.h"
#include "tiles/player_tile_bank.h"
#include "ui/controls/two_tone_button.h"
#include "ui/localisation/language/duration.h"
#include "ui/localisation/language/localisation.h"
#include "worldmap/camera/world_panning.h"
#include "worldmap/city_location.h"
#include "worldmap/locations/map_tile_location.h"

namespace sy {
namespace {

void ShowObject(engine::GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

void ShowText(engine::ui::Text* t, bool shown) {
    if (t) t->gameObject().SetActive(shown);
}

// Falls back to 50 when the factory, the city or the data of either is missing, so callers need no
// checks of their own.
int MaxStackFor(const FactoryConnectionSnapshot& slot) {
    const MapLocationFactory* factory = slot.fromFactory.Get();
    const MapTileLocation* city = slot.toCity.Get();
    if (!factory || !factory->factoryData || !city || !city->locationData) return 50;
    return factory->factoryData->GetMaxStackHeight(*city->locationData);
}

// Drops everything from a '<' up to the next '>', so "<b>Rome</b>" gives "Rome"; a '>' outside a
// tag is kept.
std::string StripRichText(const std::string& s) {
    std::string out;
    bool inTag = false;
    for (char ch : s) {
        if (ch == '<')
            inTag = true;
        else if (ch == '>' && inTag)
            inTag = false;
        else if (!inTag)
            out += ch;
    }
    return out;
}

}  // namespace

void FactoryConnectionTileValueSummary::Start() {
    // The callback captures this, so the subscription is held in cityTap_ and given up in
    // OnDestroy.
    if (TwoToneButton* b = toCityButton.Get()) cityTap_ = b->onClick.Subscribe([this] { HandleCityTap(); });
    CheckToEnabledPlatinumTiles();
}

void FactoryConnectionTileValueSummary::OnDestroy() {
    cityTap_ = {};
    if (stackIncrease_.IsSet()) engine::StopRoutine(stackIncrease_);
}

void FactoryConnectionTileValueSummary::CheckToEnabledPlatinumTiles() {
    // The bank's answer is only recorded here; the objects below follow the ShowPlatinum constant,
    // whatever the player owns.
    playerHasAnyPlatinumTiles = PlayerTileBank::HasAnyTilesHigherOrEqualToValue(TileValue::Platinum);
    for (const auto& ref : toggleForPlatinum)
        if (engine::GameObject* go = ref.Get()) go->SetActive(ShowPlatinum);
}

void FactoryConnectionTileValueSummary::LoadInitialData(const SummaryPrePostChangeStatement& statement,
                                                        int totalUnlockedKeys, int newKeysBefore,
                                                        int ironRowsBefore, int totalNewKeys) {
    CheckToEnabledPlatinumTiles();
    isNewlyConnectedRow = statement.emptyBecameCityConnected();
    // Without a state after the change there is nothing to show, so the row keeps its earlier look
    // and its lastLoadedSnapshot.
    if (!statement.postCity) return;
    const FactoryConnectionSnapshot& slot = *statement.postCity;
    animLockedFlag = slot.isLocked;
    animConnectedFlag = slot.toCity.Get() != nullptr;
    if (engine::GameObject* lock = lockIcon.Get()) lock->SetActive(slot.isLocked);

    // Stack increases wait for the key feedback of the whole list. With the default timings, 3 new
    // keys in total and 1 iron row before, d is 0.3 + 3 * 0.2 = 0.9 and the stack delay 0.9 + 0.4
    // + 0.45 = 1.75 s; with no new keys it is just 0.45 s.
    float stackDelay = animStackSizeDelayIncrement * static_cast<float>(ironRowsBefore);
    if (totalNewKeys > 0) {
        const float d = animNewKeyDelayBase + animNewKeyDelayIncrement * static_cast<float>(totalNewKeys);
        lockRockStartDelay += d;
        stackDelay =
            d + animStackSizeDelayBase + animStackSizeDelayIncrement * static_cast<float>(ironRowsBefore);
    }

    const bool hasCity = slot.toCity.Get() != nullptr;
    ShowObject(tierGroup.Get(), hasCity && !slot.isLocked);
    if (engine::ui::Image* circle = toCityCircle.Get())
        circle->gameObject().SetActive(hasCity && !slot.isLocked);
    // The lock is tested first, so a locked slot shows its missing keys even if it has a city.
    if (slot.isLocked) {
        UpdateKeysRequired(slot.fromFactory.Get(), slot.factorySlotIndex, totalUnlockedKeys);
        HideStackData();
    } else if (!hasCity) {
        HideStackData();
    } else {
        SnapProgressBar(statement, newKeysBefore);
        UpdateStackData(slot, stackDelay, dataType);
    }
    if (!hasCity && toCityLabel.Get()) toCityLabel->SetText(std::string());
    if (statement.emptyBecameCityConnected()) ++animBecomeConnected;
    if (statement.becameCityDisconnected()) ++animBecomeDisconnected;
    lastLoadedSnapshot = slot;
}

void FactoryConnectionTileValueSummary::SnapProgressBar(const SummaryPrePostChangeStatement& statement,
                                                        int newKeysBefore) {
    const FactoryConnectionSnapshot& slot = *statement.postCity;
    // Kept for HandleCityTap, which needs the city long after the statement is gone.
    targetCity = const_cast<MapTileLocation*>(slot.toCity.Get());
    MapTileLocation* city = targetCity.Get();
    if (engine::ui::Text* label = toCityLabel.Get(); label && city)
        label->SetText(StripRichText(city->GetLocationName()));
    const engine::Color colour = MapEffectContext::PrimaryColour(city);
    if (engine::ui::Image* circle = toCityCircle.Get()) {
        circle->SetColor(colour);
        if (showCityColoursForConnected)
            for (const auto& ref : applyConnectedCityColour)
                if (engine::ui::Image* image = ref.Get()) image->SetColor(colour);
    }

    // Continues the key sequence where the rows before stopped, and only new tiers take a step in
    // it. With newKeysBefore 2, a starts at 0.3 + 2 * 0.2 = 0.7; if Wood and Alloy are new they
    // play at 0.9 and 1.1 s, and Iron keeps 0.
    float a = animNewKeyDelayBase + animNewKeyDelayIncrement * static_cast<float>(newKeysBefore);
    const bool isNew[3] = {statement.emptyBecameCityConnected(), statement.newKeysIron(),
                           statement.newKeysAlloy()};
    float delays[3] = {0.0f, 0.0f, 0.0f};
    for (int i = 0; i < 3; ++i)
        if (isNew[i]) {
            a += animNewKeyDelayIncrement;
            delays[i] = a;
        }
    // Wood is full for any connected city; only the higher tiers depend on the tiles of the path.
    const float fills[3] = {1.0f, slot.ironAndAbovePercent(), slot.alloyAndAbovePercent()};
    for (int i = 0; i < 3; ++i)
        if (FactoryConnectionTileValue* tier = tiers[i].Get())
            tier->LoadInitialData(city, fills[i], isNew[i], delays[i], showCityColoursForConnected);
    if (engine::ui::Image* bar = progressBar.Get()) bar->SetFillAmount(GetProgressBarPercent(slot));
}

// Tests the highest tier first, so the best completed one decides: with iron at 1.0 and alloy at
// 0.4 the bar stands at 0.67, and a connected path with neither complete gets 0.33.
float FactoryConnectionTileValueSummary::GetProgressBarPercent(const FactoryConnectionSnapshot& slot) {
    // With no tiles both shares are not numbers, and the comparisons fail.
    if (slot.alloyAndAbovePercent() >= 1.0f) return progressBarPercForCompletedAlloy;
    if (slot.ironAndAbovePercent() >= 1.0f) return progressBarPercForCompletedIron;
    if (slot.toCity.Get()) return progressBarPercForCompletedWood;
    return 0.0f;
}

std::string FactoryConnectionTileValueSummary::DataText(const FactoryConnectionSnapshot& slot,
                                                        FactoryWindowDataType type) {
    // One-way travel time in seconds, doubled below for the trip there and back. At 30 s the rate
    // is 3600 / 60 = 60 per hour, and a stack of 50 takes 30 * 50 * 2 = 3000 s, or 50 minutes. A
    // time of zero gives a rate of 0 instead of a division by zero.
    const float s = slot.tileCountIncludingHub().totalSeconds();
    switch (type) {
        case FactoryWindowDataType::CargoPerMin:
            return economy::CountUpValue::FormatN0(s > 0.0f ? 3600.0 / (2.0 * s) : 0.0) + "/hr";
        case FactoryWindowDataType::RoundTripTime:
            return Localisation::GetFormattedTimeHoursMinutes(
                Duration::FromSeconds(static_cast<double>(s) * MaxStackFor(slot) * 2.0));
        case FactoryWindowDataType::NumTiles:
            return economy::CountUpValue::FormatN0(slot.tileCount.tileCount()) + " Tiles";
        case FactoryWindowDataType::StackSize:
        case FactoryWindowDataType::MAX:
            break;
    }
    // Reached for StackSize and MAX, which both give the plain stack height.
    return std::to_string(MaxStackFor(slot));
}

void FactoryConnectionTileValueSummary::UpdateStackData(const FactoryConnectionSnapshot& slot, float delay,
                                                        FactoryWindowDataType type) {
    dataType = type;
    if (!slot.toCity.Get()) {
        ShowObject(stackSizeGroup.Get(), false);
        ShowText(cargoPerMinuteLabel.Get(), false);
        return;
    }
    if (type == FactoryWindowDataType::StackSize) {
        ShowObject(stackSizeGroup.Get(), true);
        ShowText(cargoPerMinuteLabel.Get(), false);
        if (engine::ui::Text* t = stackSizeMaxHeightLabel.Get())
            t->SetText(std::to_string(MaxStackFor(slot)));
        // The first key adds nothing to the stack, so an increase needs at least two: 3 keys at
        // the default increment of 10 show "+20".
        const int keys = slot.tileCount.KeyCount();
        if (!slot.isLocked && keys >= 2) {
            if (engine::ui::Text* t = stackSizeDeltaLabel.Get())
                t->SetText("+" + std::to_string((keys - 1) * stackIncreaseIncrementMAGICNUMBER));
            // Stops an increase still waiting from an earlier load, so that it does not play as
            // well as the new one.
            if (stackIncrease_.IsSet()) engine::StopRoutine(stackIncrease_);
            stackIncrease_ = engine::StartRoutine(*this, DelayedShowStackSizeIncrease(delay));
        }
        return;
    }
    ShowObject(stackSizeGroup.Get(), false);
    ShowText(cargoPerMinuteLabel.Get(), true);
    if (engine::ui::Text* t = cargoPerMinuteLabel.Get()) t->SetText(DataText(slot, type));
}

engine::Routine FactoryConnectionTileValueSummary::DelayedShowStackSizeIncrease(float delay) {
    if (delay > 0.0f) co_await engine::WaitSeconds{delay};
    ++animStackSizeIncrease;
    if (engine::ui::Text* t = stackSizeDeltaLabel.Get()) t->gameObject().SetActive(true);
    // Cleared at the end so that OnDestroy and the next UpdateStackData do not stop a routine that
    // is already done.
    stackIncrease_ = {};
}

// Decides the lock from the key count and overrides the flag and icon LoadInitialData took from
// the snapshot. With 5 keys required and 3 acquired the text asks for 2 more. A missing factory or
// a slot index outside the key table leaves the requirement at 0, which any count from 0 up meets.
void FactoryConnectionTileValueSummary::UpdateKeysRequired(const MapLocationFactory* factory, int slotIndex,
                                                           int keysAcquired) {
    int required = 0;
    if (factory && factory->factoryData && slotIndex < factory->factoryData->TotalSlotsAvailable()) {
        const auto& keys = factory->factoryData->portSlotKeysRequired;
        if (slotIndex >= 0 && slotIndex < static_cast<int>(keys.size())) required = keys[slotIndex];
    }
    if (keysAcquired < required) {
        animLockedFlag = true;
        if (engine::ui::Text* t = lockedRequirementLabel.Get())
            t->SetText(Localisation::Format(lockedString, {required - keysAcquired, std::string()}));
    } else {
        animLockedFlag = false;
        if (engine::ui::Text* t = lockedRequirementLabel.Get()) t->SetText(std::string());
    }
    if (engine::GameObject* lock = lockIcon.Get()) lock->SetActive(animLockedFlag);
    lockRockPhaseOffset = lockRockAnimOffsetMultiplier * static_cast<float>(slotIndex);
}

void FactoryConnectionTileValueSummary::HideStackData() {
    ShowText(stackSizeMaxHeightLabel.Get(), false);
    ShowObject(stackSizeGroup.Get(), false);
    ShowText(cargoPerMinuteLabel.Get(), false);
}

// Does nothing until a connected slot has been loaded and the window has given the row a camera.
void FactoryConnectionTileValueSummary::HandleCityTap() {
    MapTileLocation* city = targetCity.Get();
    WorldPanning* cam = camera.Get();
    if (city && cam)
        cam->CenterCameraOnPosition(city->transform().position(), cityFocusViewportPos, cityFocusZoom, 0.0f);
}

}  // namespace sy
