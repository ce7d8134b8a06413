/*
 * Turns a tap or a firm press on a city into one of three results: its round starts, it is
 * focused, or the player hears why it is closed. The decision rests on static hooks shared by the
 * city objects, and an unset hook is skipped or read as a default. Starting a round runs one fade
 * per object and ends in a delayed, static scene load.
 */
#include "worldmap/locations/map_location_city.h"

#include "core/boot/loading_bar_display.h"
#include "core/routines/coroutine_runner.h"
#include "worldmap/city_location.h"

namespace sy {

void MapLocationCity::Awake() {
    if (!locationData && !locationRef.empty()) {
        std::string name = locationRef;
        // rfind from position 0 can match only at the front, so a bare name passes unchanged.
        if (name.rfind(CityLocation::FOLDER, 0) == 0)
            name.erase(0, std::char_traits<char>::length(CityLocation::FOLDER));
        locationData = CityLocation::LoadCity(name);
    }
}

bool MapLocationCity::HandleClickOnLocation() {
    // False hands the tap back to OnClicked, which then runs GoToLocation.
    if (services.tutorialQueued && services.tutorialQueued()) return false;
    const CityServices& s = cityServices;
    const bool focusedHere = s.focusedInDetail && s.focusedInDetail() == this;
    // An unset canPlay counts as allowed, an unset xpBarHoldsContainer as no container. A focused
    // city that may not be played falls through to the branches below.
    const bool mayPlay = (!s.canPlay || s.canPlay()) && !(s.xpBarHoldsContainer && s.xpBarHoldsContainer());
    if (focusedHere && mayPlay) {
        FadeIntoLoadGameScene();
    } else if (IsLocationConnected() || HasUnplayedClickTutorial()) {
        GoToLocation();
    } else if (services.explainNotConnected) {
        // Nothing opens for a city off the network; the player is told why instead.
        services.explainNotConnected(*this);
    }
    return true;
}

void MapLocationCity::FadeIntoLoadGameScene() {
    // zooming_ is never set back to false, so later calls on this object do nothing.
    if (zooming_) return;
    const CityServices& s = cityServices;
    if (s.blockPlayingOtherLocation) s.blockPlayingOtherLocation();
    OnFadeIntoLocationTransition.Invoke(*this, fadeIntoLocationTimer);
    if (s.fadeToBlack) s.fadeToBlack(fadeIntoLocationTimer);
    if (s.zoomIntoLocation) s.zoomIntoLocation(*this);
    // The long-lived runner counts the fade, so the load happens even if this object goes first.
    CoroutineRunner::DoAfterDelay(fadeIntoLocationTimer, [] { LoadGameScene(); });
    zooming_ = true;
}

void MapLocationCity::LoadGameScene() {
    if (LoadingBarDisplay::isLoadingAScene) return;
    LoadingBarDisplay::LoadScene(Scenes::Game);
}

void MapLocationCity::OnPointerPressWithPressure(float pressure) {
    if (pressure < 1.0f) return;
    GoToLocation();
    FadeIntoLoadGameScene();
}

}  // namespace sy
