#pragma once
// MapLocationCity: a city on the world map. Its first tap focuses it (the location detail opens); a tap
// on the city already focused, where playing is allowed, starts the fade into its round: the screen
// fades, the camera flies in and, `fadeIntoLocationTimer` seconds later, the Game scene loads. A firm
// press does both at once. One fade per city object: the scene is left.
#include <functional>
#include <string>

#include "engine/event/event.h"
#include "worldmap/locations/map_tile_location.h"

namespace sy {

class MapLocationCity : public MapTileLocation {
  public:
    /// What the map screens above answer for a city's tap.
    struct CityServices {
        /// The city the location detail has focused; null when none (or no detail state).
        std::function<MapTileLocation*()> focusedInDetail;
        /// Playing is allowed there now (no block reason set).
        std::function<bool()> canPlay;
        /// The XP bar has, or is about to get, a reward container.
        std::function<bool()> xpBarHoldsContainer;
        /// Blocks playing elsewhere while this city's round starts.
        std::function<void()> blockPlayingOtherLocation;
        /// Fades the screen to black over the seconds given.
        std::function<void(float)> fadeToBlack;
        /// Flies the camera into the city (the location zoom).
        std::function<void(MapLocationCity&)> zoomIntoLocation;
    };
    static inline CityServices cityServices;

    /// Raised as a city starts fading into its round, with the fade's seconds.
    static inline engine::Event<MapTileLocation&, float> OnFadeIntoLocationTransition;

    /// The city asset by resource name ("cities/Mons"); loaded at creation when no data was given.
    std::string locationRef;
    float fadeIntoLocationTimer = 0.5f;

    bool isZoomingIntoLocation() const { return zooming_; }
    void FadeIntoLoadGameScene();
    /// Loads the Game scene unless a scene load is already under way.
    static void LoadGameScene();
    /// A press of pressure 1 or more focuses the city and starts its fade at once.
    void OnPointerPressWithPressure(float pressure);

  protected:
    void Awake() override;
    bool HandleClickOnLocation() override;

  private:
    bool zooming_ = false;
};

}  // namespace sy
