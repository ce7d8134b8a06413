#pragma once
// WorldMapScreens: the World scene's screens over the map: the overlay canvas with the location detail's
// window (and its objective panels) and the reward window that opens won boxes, the taps on the map's
// locations, and the way back from a round: the city whose round was just played (which the round left in
// the run's round-to-map hand-over, on the map's context) is focused again once the map is up, so its
// detail (and its next level) is what the player sees. It hands the screens what they reach on the map, and
// hands the objective panel's show, hide and tick events to the scene's objective sounds (`ObjectiveSFX`)
// once every object of the scene is up.
//
// Fields (World scene): "detailState": the location detail state's name; "rewardBoxState": the state
// the reward window shows in.
#include <string>

#include "engine/assets/field_reader.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "mapscreens/buttons/event_active_promo_button.h"
#include "mapscreens/location/location_summary_window.h"

namespace sy {

namespace objectives {
class ObjectiveRewardSelector;
}

class MapContext;
class RoundToMapHandover;

class WorldMapScreens : public engine::Behaviour {
  public:
    static constexpr int SORTING_ORDER = 20;

    WorldMapScreens() = default;
    WorldMapScreens(const WorldMapScreens& other)
        : Behaviour(other), detailState(other.detailState), rewardBoxState(other.rewardBoxState) {}

    std::string detailState = "LocationDetail";
    std::string rewardBoxState = "SelectRewardBox";

    void Read(const engine::FieldReader& r);

    LocationSummaryWindow* window() const { return window_.Get(); }
    /// The button of the running special event, shown on the browsing map while there is one.
    EventActivePromoButton* eventButton() const { return eventButton_.Get(); }
    objectives::ObjectiveRewardSelector* rewardWindow() const;

  protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

  private:
    bool AddTapTargets();
    /// Focuses the location the last round left for this map to focus, once the map's states are up.
    void FocusPending(RoundToMapHandover& handover);
    void ShowEventButton();
    bool AddTrainBadge();

    engine::Ref<LocationSummaryWindow> window_;
    engine::Ref<objectives::ObjectiveRewardSelector> rewardWindow_;
    engine::Ref<EventActivePromoButton> eventButton_;
    float eventCheckIn_ = 0.0f;
    bool tapsAdded_ = false;
    bool trainBadgeAdded_ = false;
    engine::Ref<MapContext> map_;
};

}  // namespace sy
