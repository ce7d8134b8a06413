#pragma once
// ObjectiveSFX: the objectives' sounds: an objective becoming complete plays `objectiveComplete`. The
// objective panel's show, hide and tick-landed moments fire `objectiveHide`, `objectiveAppear` and
// `onTickEvent` (show fires the hide sound and hide the appear sound, as authored). Listens while enabled.
// The panel is built by the map's screens, which hand its three events over with `ListenToPanel`.
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "presentation/audio/cues/sfx_group_trigger.h"

namespace engine {
class FieldReader;
}

namespace sy {

namespace objectives {
class CityObjective;
}

class ObjectiveSFX : public engine::Behaviour {
  public:
    SFXGroupTrigger objectiveAppear, objectiveHide, objectiveComplete, onTickEvent;

    ObjectiveSFX() = default;
    /// A copy has the triggers and listens to nothing until enabled.
    ObjectiveSFX(const ObjectiveSFX& other)
        : Behaviour(other),
          objectiveAppear(other.objectiveAppear),
          objectiveHide(other.objectiveHide),
          objectiveComplete(other.objectiveComplete),
          onTickEvent(other.onTickEvent) {}

    /// Authored: the four triggers (sound effects unless they say otherwise).
    void Read(const engine::FieldReader& r);
    void OnEnable() override;
    void OnDisable() override;

    void HandleObjectiveStateChanged(const objectives::CityObjective& objective);
    void HandlePanelWillShow() const { objectiveHide.Fire(); }
    void HandlePanelWillHide() const { objectiveAppear.Fire(); }
    void HandleTickLanded() const { onTickEvent.Fire(); }

    /// Follows an objective panel's show, hide and tick-landed events; they sound only while this
    /// component is enabled, and the handlers end with it.
    void ListenToPanel(engine::Event<>& willShow, engine::Event<>& willHide, engine::Event<>& tickLanded);

  private:
    engine::SubscriptionSet events_;
};

}  // namespace sy
