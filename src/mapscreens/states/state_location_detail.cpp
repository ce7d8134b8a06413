/*
 * Holds the single focused location and a set of block flags, and lets a round start only when
 * both allow it. Focus changes go through FocusOnMapLocation and ClearFocus, which keep the path
 * highlights and the focus events in step; Update closes the detail window once the focus is gone.
 * The XP bar and reward events set and clear the flags. Through the static cityServices table the
 * cities on the map ask the same object, so the first instance in a scene installs it and clears
 * it again.
 */
#include "mapscreens/states/state_location_detail.h"

#include "economy/purchase/auto_purchase_xp_bar.h"
#include "economy/purchase/purchase_price.h"
#include "engine/assets/type_registry.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/object/world.h"
#include "mapscreens/round_launcher.h"
#include "mapscreens/states/map_progress_events.h"
#include "playerdata/save/active_save.h"
#include "round/assembly/round_tutorials.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/map_context.h"
#include "ui/flavour/fade_to_black.h"
#include "worldmap/camera/world_panning.h"
#include "worldmap/city_location.h"
#include "worldmap/locations/map_location_city.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/network/world_map_locations.h"

namespace sy {

SY_REGISTER_COMPONENT(State_LocationDetail);

namespace {

using economy::AutoPurchaseXPBar;

const AutoPurchaseXPBar* XPBar() {
    return engine::FindObjectOfType<AutoPurchaseXPBar>();
}

// Also true for a container that is still to come; without an XP bar the answer is false.
bool XPBarHasOrWillHaveContainer() {
    const AutoPurchaseXPBar* bar = XPBar();
    return bar && bar->WillOrDoesHaveContainer();
}

}  // namespace

void State_LocationDetail::Read(const engine::FieldReader& r) {
    locationDetailState.name = r.Get<std::string>("locationDetailState", "");
    mapBrowsingState.name = r.Get<std::string>("mapBrowsingState", "");
    locationLevelUpState.name = r.Get<std::string>("locationLevelUpState", "");
}

void State_LocationDetail::Awake() {
    if (!instance_) instance_ = this;
    // Must follow the claim on instance_ above, since only the object holding it installs the
    // services.
    InstallCityServices();
    xpBarChanged_ = economy::AutoPurchaseXPBar::OnXPBarChangedState.Subscribe(
        [this](economy::AutoPurchaseXPBar::State state) { HandleXPBarState(static_cast<int>(state)); });
    rewardFinished_ = MapProgressEvents::OnRewardFinished.Subscribe(
        [this] { UnblockPlaying(BlockPlayReason::GettingReward); });
}

// Returning to map browsing or entering edit mode drops the focus. Both handlers stand back while
// isFocusing_ is set, because the state changes made during focusing are not the player leaving
// the location.
void State_LocationDetail::Start() {
    if (MapContext* map = MapContext::Of(*this))
        editMode_ = map->editSession.OnEnterEditLayoutMode.Subscribe([this] {
            if (!isFocusing_) ClearFocus();
        });
    if (SimpleState* browsing = mapBrowsingState.state())
        browsingFocused_ = browsing->OnGainedFocus.Subscribe([this](SimpleState&) {
            if (!isFocusing_) ClearFocus();
        });
}

void State_LocationDetail::OnDestroy() {
    // Only the object that installed the table empties it, so destroying a second detail leaves
    // the first one's services working.
    if (cityServicesInstalled_) MapLocationCity::cityServices = {};
    xpBarChanged_ = {};
    rewardFinished_ = {};
    browsingFocused_ = {};
    editMode_ = {};
    if (instance_ == this) instance_.Reset();
}

void State_LocationDetail::InstallCityServices() {
    if (instance_.Get() != this) return;  // the scene's first detail answers for its cities
    cityServicesInstalled_ = true;
    // The table is static and may be called after this object has gone, so the callbacks hold a
    // reference they can test instead of a bare this. Without a live detail there is no focused
    // location and playing is not allowed.
    const engine::Ref<State_LocationDetail> self(*this);
    MapLocationCity::CityServices& s = MapLocationCity::cityServices;
    s.focusedInDetail = [self]() -> MapTileLocation* {
        const State_LocationDetail* detail = self.Get();
        return detail ? detail->focusedLocation() : nullptr;
    };
    s.canPlay = [self] {
        const State_LocationDetail* detail = self.Get();
        return detail && detail->CanPlay();
    };
    s.xpBarHoldsContainer = [] { return XPBarHasOrWillHaveContainer(); };
    s.blockPlayingOtherLocation = [self] {
        if (State_LocationDetail* detail = self.Get())
            detail->BlockPlaying(BlockPlayReason::PlayingOtherLocation);
    };
    s.fadeToBlack = [](float seconds) { FadeToBlack::DoFade(seconds); };
    // The camera closes in on the city while the screen darkens, unless the map camera's flight into
    // the city answers for it already.
    if (!s.zoomIntoLocation)
        s.zoomIntoLocation = [](MapLocationCity& city) {
            if (WorldPanning* panning = WorldPanning::instance())
                panning->CenterCameraOnPosition(city.transform().position(), engine::Vector2(0.5f, 0.5f),
                                                WorldPanning::ZoomState::CLOSEUP);
        };
}

void State_LocationDetail::HandleXPBarState(int state) {
    if (state != static_cast<int>(economy::AutoPurchaseXPBar::State::IDLE)) {
        // The flag is a single bit, not a counter: several busy states in a row set it once, and
        // one unblock clears it.
        BlockPlaying(BlockPlayReason::GettingReward);
    } else if (!XPBarHasOrWillHaveContainer()) {
        UnblockPlaying(BlockPlayReason::GettingReward);
    }
}

// One focused state of the three is enough; a reference that finds no state counts as unfocused.
bool State_LocationDetail::CanFocus() const {
    const auto hasFocus = [](const SimpleStateRef& ref) {
        const SimpleState* s = ref.state();
        return s && s->focused();
    };
    return hasFocus(locationDetailState) || hasFocus(mapBrowsingState) || hasFocus(locationLevelUpState);
}

void State_LocationDetail::FocusOnMapLocation(MapTileLocation& location) {
    // Focusing the same location again does nothing, so its events are not repeated.
    if (!CanFocus() || focused_.Get() == &location) return;
    if (MapTileLocation* old = focused_.Get()) {
        // The reference is emptied before the event, so listeners that ask for the focused
        // location get none and not the old one.
        focused_.Reset();
        OnLocationUnfocused.Invoke(*old);
    }
    focused_ = &location;
    // Factories have no round to prepare. While a block flag is set, the launch configuration and
    // the last played location both stay as they were.
    if (location.isCity && CanPlay()) {
        PrepareRoundOf(location);
        if (PlayerDataStore* save = ActiveSave()) save->lastPlayedLocation = location.coordinate();
    }
    // Activating the detail state can set off the handlers from Start; without this flag they
    // would clear the focus that was just set.
    isFocusing_ = true;
    locationDetailState.ActivateState();
    isFocusing_ = false;
    // Handlers run by the activation may have changed the focus, so highlights and event follow
    // only if this location still has it.
    if (focused_.Get() == &location) {
        ShowPathHighlightsOf(&location);
        OnLocationFocused.Invoke(location);
    }
}

void State_LocationDetail::ShowPathHighlightsOf(const MapTileLocation* location) {
    // A focused city glows along its own direct paths only; otherwise the whole network glows.
    WorldMapLocations* registry = WorldMapLocations::instance();
    if (!registry) return;
    if (location && location->isCity)
        registry->ShowHighlightsForOneCity(*location);
    else
        registry->ShowNetworkHighlights();
}

void State_LocationDetail::ClearFocus() {
    // The request is dropped, not postponed: the focus stays until something calls again after the
    // purchase.
    if (economy::PurchasePrice::IsProcessingPurchases()) return;
    MapTileLocation* location = focused_.Get();
    if (!location) return;
    focused_.Reset();
    ShowPathHighlightsOf(nullptr);
    OnLocationUnfocused.Invoke(*location);
}

void State_LocationDetail::Update() {
    // Pops only when the detail state itself has the focus, so a browsing or level-up state is
    // left alone.
    if (!IsFocused()) {
        // The window closes the frame after the focus went.
        if (const SimpleState* detail = locationDetailState.state(); detail && detail->focused())
            if (StateManager* manager = StateManager::instance()) manager->PopState();
    }
    // Escape removes just the focus; the test above closes the window on the next update. A
    // location whose interaction is blocked keeps its focus.
    if (engine::Input::GetKeyDown(engine::Key::Escape))
        if (const MapTileLocation* location = focused_.Get(); location && !location->IsInteractionBlocked())
            ClearFocus();
}

// The list order is the priority when several flags are set. Flags of 24, GettingReward (8) plus
// StarReward (16), give GettingReward; clearing that one leaves 16, and StarReward is reported.
State_LocationDetail::BlockPlayReason State_LocationDetail::FirstBlockReason() const {
    for (BlockPlayReason reason :
         {BlockPlayReason::FinalizingObjectives, BlockPlayReason::PlayingOtherLocation,
          BlockPlayReason::GettingReward, BlockPlayReason::StarReward})
        if (IsPlayBlockedBy(reason)) return reason;
    return BlockPlayReason::None;
}

// The order is part of the result. The location tests come first, so an unconnected city reports
// NotConnected even when a block flag is set as well.
State_LocationDetail::PlayRefusal State_LocationDetail::WhyPlayIsRefused() const {
    const MapTileLocation* location = focused_.Get();
    if (!location) return PlayRefusal::NothingFocused;
    if (!location->isCity || !location->locationData) return PlayRefusal::NotACity;
    if (!location->IsLocationConnected()) return PlayRefusal::NotConnected;
    if (tutorials_ && tutorials_->IsTutorialQueued()) return PlayRefusal::TutorialQueued;
    if (!CanPlay()) return PlayRefusal::Blocked;
    // Asked of the bar directly, because a container can be present or expected without the
    // GettingReward flag being set.
    if (XPBarHasOrWillHaveContainer()) return PlayRefusal::RewardContainer;
    return PlayRefusal::None;
}

// False without location data, when the city has no round, or when the launcher cannot prepare it.
bool State_LocationDetail::PrepareRoundOf(const MapTileLocation& location) const {
    if (!location.locationData) return false;
    const std::optional<RoundLauncher::Round> round =
        RoundLauncher::RoundOfCity(location.locationData->name());
    return round && RoundLauncher::Prepare(*round);
}

bool State_LocationDetail::PlayFocusedLocation() {
    // A result of None also proves that a live city with location data is focused, which the
    // dereferences below rely on.
    const PlayRefusal refusal = WhyPlayIsRefused();
    if (refusal != PlayRefusal::None) {
        // The log shows the enum's position, so 3 stands for NotConnected; inserting a value
        // earlier shifts the numbers.
        engine::Log::Info("Play refused ({0})", static_cast<int>(refusal));
        return false;
    }
    // Filled again now: a city focused while play was blocked kept the earlier city's configuration.
    if (!PrepareRoundOf(*focused_)) return false;
    // A city fades into its round (the camera flying in) before the Game scene loads.
    if (auto* city = dynamic_cast<MapLocationCity*>(focused_.Get()); city && cityServicesInstalled_) {
        // A second request during the zoom starts no second fade. It still returns true, which
        // here means the round is on its way and not that the scene has loaded.
        if (!city->isZoomingIntoLocation()) city->FadeIntoLoadGameScene();
        return true;
    }
    // Reached when the location is no MapLocationCity or this object did not install the services.
    // The flag is set before loading, so further play requests are refused as Blocked.
    BlockPlaying(BlockPlayReason::PlayingOtherLocation);
    RoundLauncher::LoadGame();
    return true;
}

}  // namespace sy
