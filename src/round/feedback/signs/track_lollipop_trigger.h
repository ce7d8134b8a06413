#pragma once
// TrackLollipopTrigger: one of an exit sign's two trigger volumes; a collider entering it is handed to the
// sign with the trigger's turning direction.
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace sy {

class TrackLollipop;

class TrackLollipopTrigger : public engine::Behaviour {
  public:
    engine::Ref<TrackLollipop> sign;
    bool clockwise = true;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace sy
