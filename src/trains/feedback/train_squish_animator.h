#pragma once
// TrainSquishAnimator: on a carriage model, plays the squashed "pressed" animation and the pressed
// particles while the player holds the model's train; a cancelled touch (the train begins to exit)
// releases them as lifting the finger does. It listens from each hand-out of its pooled model to the
// next return.
#include <string>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/pool/poolable.h"

namespace engine {
class Animator;
class FieldReader;
class ParticleSystem;
}  // namespace engine

namespace sy {

class Carriage;
class Train;

class TrainSquishAnimator : public engine::Behaviour, public engine::IPoolable {
  public:
    static constexpr const char* SQUISH_PARAMETER = "TrainPRESSED";

    TrainSquishAnimator() = default;
    TrainSquishAnimator(const TrainSquishAnimator& other);
    TrainSquishAnimator& operator=(const TrainSquishAnimator&) = delete;

    /// Authored: the pressed particles, by the name of a child object carrying them (none: no particles).
    std::string pressedParticlesPath;
    bool isPressed = false;

    void Read(const engine::FieldReader& r);
    void OnSpawned(engine::Pool& pool) override;
    void OnDespawned(engine::Pool& pool) override;
    void Start() override;
    void OnDestroy() override;
    /// The hand-out and return steps, also for models made without a pool.
    void Hook();
    void Unhook();

    Train* train() const;
    engine::ParticleSystem* pressedParticles() const;

  private:
    void SetPressed(Train& touched, bool pressed);

    engine::Ref<Carriage> carriage_;
    engine::SubscriptionSet touches_;
    bool hooked_ = false;
};

}  // namespace sy
