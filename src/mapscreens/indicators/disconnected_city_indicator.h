#pragma once
// DisconnectedCityIndicator: the bubble over a city that the edit being made has cut off from the network
// (one that was connected before); a tap centres the camera on the city's cell. Its controller follows
// every tile pick-up, tile drop and bridge removal, keeps one bubble per cut-off city, plays its warning
// once per stretch of disconnection, and clears the bubbles when the edit mode closes. The edit mode's
// broken-network button steps through the controller's bubbles.
#include <vector>

#include "engine/event/event.h"
#include "mapscreens/indicators/map_object_floating_indicator.h"
#include "presentation/audio/cues/sfx_group_trigger.h"
#include "worldmap/camera/camera_zoom_settings.h"

namespace engine::ui {
class Graphic;
class Text;
}  // namespace engine::ui

namespace sy {

class WorldMapLocations;

class DisconnectedCityIndicator : public MapObjectFloatingIndicator {
  public:
    static constexpr const char* SINGLE_MARK = "!";
    static constexpr const char* MULTIPLE_MARK = "!!";

    CameraZoomSettings::ZoomAndPanSettings disconnectedZoom;
    std::vector<engine::Ref<engine::ui::Graphic>> graphicElements;
    /// The mark: one exclamation, or two while the bubble stands for several.
    engine::Ref<engine::ui::Text> exclimation;

    void OnMultiShowChanged() override;
    void MakeInteractable(bool interactable) override;
    void HandleOnClickIndicator() override;
};

class DisconnectedCityIndicatorController : public MapObjectFloatingIndicatorController {
  public:
    /// Raised on every update that finds a cut-off city.
    engine::Event<> OnLocationDisconnected;
    SFXGroupTrigger sfxgroup{"Track_Laid_Wrong", SFXGroupTrigger::Type::SFX};
    bool hasplayed = false;
    /// The registry of the map's locations (the scene's).
    engine::Ref<WorldMapLocations> locations;

    /// The cities that were connected and that the network no longer reaches, in the registry's order.
    std::vector<MapTileLocation*> DisconnectedLocations() const;
    /// Finds the cut-off cities and shows their bubbles.
    void UpdateDisconnected();

  protected:
    void Start() override;
    void OnDestroy() override;
    bool ClearsOnStateChange() const override { return false; }

  private:
    engine::SubscriptionSet subscriptions_;
};

}  // namespace sy
