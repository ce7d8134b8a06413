#pragma once
// CargoPlayAnimatorOnPlayLocation: on a cargo model, the trigger its animator plays when the player fades
// from the world map into a round at the city where the cargo waits. The same model rides in carriages,
// where nothing triggers it and its animator stays idle.
//
// Authored: {"type": "CargoPlayAnimatorOnPlayLocation", "onPlayTrigger": "Play"}
#include <string>

#include "engine/anim/name_hash.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class Animator;
class FieldReader;
}  // namespace engine

namespace sy {

class CargoPlayAnimatorOnPlayLocation : public engine::Behaviour {
  public:
    /// The name hash of the animator's trigger parameter.
    int onPlayTrigger = engine::NameHash("Play");

    void Read(const engine::FieldReader& r);
    /// Sets the trigger on the animator of this object, when it has one.
    void TriggerAnimation();

  protected:
    void Start() override;

  private:
    engine::Ref<engine::Animator> animator_;
};

}  // namespace sy
