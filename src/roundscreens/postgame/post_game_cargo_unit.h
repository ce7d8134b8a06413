#pragma once
// PostGameCargoUnit: one box of the cargo count-up's grids. It shows one unit of cargo (its destination's
// colour and sign) as delivered or as lost in a crash, pops in when shown, pulses when a collection pass
// steps it, and closes when it is done. A box may hold a reward container that the round collected.
#include <string>

#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "round/cargo/cargo.h"
#include "track/destinations/destination.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace sy {

class ContainerCargoObject;

class PostGameCargoUnit : public engine::Behaviour {
  public:
    static constexpr float POP_SECONDS = 0.18f;
    static constexpr float PULSE_SECONDS = 0.2f;
    static constexpr float CLOSE_SECONDS = 0.25f;

    /// A box of `size` under `parent`, hidden until shown.
    static PostGameCargoUnit& Create(engine::Transform& parent, engine::Vector2 position,
                                     engine::Vector2 size);

    engine::Ref<engine::ui::Image> face;
    engine::Ref<engine::ui::Text> sign;

    bool didCrash() const { return didCrash_; }
    const Cargo& cargo() const { return cargo_; }
    bool isShowing() const { return showing_; }
    bool isDone() const { return isDone_; }
    int pulses() const { return pulses_; }
    /// A delivered box is worth one unit of its cargo; a lost one counts once.
    int UnitValue() const;
    /// The box holds a container it has not lost: the container is claimed after the passes.
    bool IsPostponedContainer() const;
    ContainerCargoObject* container() const { return container_.Get(); }

    void ShowCargo(const Cargo& kind, const Destination& destination);
    /// Holds a reward container that the round collected, on the lost side when `lost`.
    void AttachCargo(ContainerCargoObject& container, bool lost);
    void SetCrashed(bool crashed);
    void Pulse();
    void Done();
    /// Hands the held container over: the box forgets it.
    ContainerCargoObject* RemoveCargo();

    /// The colour of a destination's sign.
    static engine::Color DestinationColour(const Destination& destination);

  protected:
    void Update() override;

  private:
    void Restyle();

    Cargo cargo_;
    Destination destination_;
    engine::Ref<ContainerCargoObject> container_;
    bool holdsContainer_ = false;
    bool didCrash_ = false;
    bool showing_ = false;
    bool isDone_ = false;
    int pulses_ = 0;
    float popTime_ = -1.0f;
    float pulseTime_ = -1.0f;
    float closeTime_ = -1.0f;
};

}  // namespace sy
