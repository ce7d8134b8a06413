#pragma once
// PlayRandomClipOnEvent: plays a random clip of an SFXRandomClip, at a pitch drawn from its range, when a
// named game event happens. Without one set it takes the first on its object or its children.
#include <random>

#include "core/containers/ranges.h"
#include "engine/object/ref.h"
#include "presentation/reactors/do_action_on_event.h"

namespace sy {

class SFXRandomClip;

class PlayRandomClipOnEvent : public DoActionOnEvent {
  public:
    engine::Ref<SFXRandomClip> randomClip;
    FloatRange pitchRange{1.0f, 1.0f};

    /// Authored: "notifyOnEvent", "pitchRange" ({"from", "to"}).
    void Read(const engine::FieldReader& r);
    void Awake() override;

  protected:
    void OnInitialize() override;
    void OnEvent() override;

  private:
    void FindRandomClip();
    // Its own random source: the pitch drawn must not move the game's random sequence.
    std::minstd_rand random_{4243u};
};

}  // namespace sy
