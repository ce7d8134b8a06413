#pragma once
// WaitingCargoPedestal: one plinth beside a city that shows the model of one cargo waiting there to be
// played. Shown while it holds a cargo, hidden when cleared.
#include <memory>
#include <optional>

#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "playerdata/records/other_save_records.h"

namespace engine {
class Material;
}

namespace sy {

class WaitingCargoPedestal : public engine::Behaviour {
  public:
    static constexpr float PLINTH_HEIGHT = 0.12f;
    /// The widest a model stands on the plinth.
    static constexpr float MODEL_WIDTH = 0.55f;

    WaitingCargoPedestal() = default;
    WaitingCargoPedestal(const WaitingCargoPedestal& other) : Behaviour(other) {}

    /// A plinth object at `localPosition` under `parent`, with its attach point on top; hidden, empty.
    static WaitingCargoPedestal& Create(engine::Transform& parent, const engine::Vector3& localPosition);

    /// Where the cargo's model stands.
    engine::Ref<engine::GameObject> attachpoint;
    /// The model shown, and the cargo it is for.
    engine::Ref<engine::GameObject> created;
    std::optional<Cargo> currentCargo;

    /// Shows the cargo's model (its catalogue model for the destination "1", else a model made for the
    /// kind); nothing changes when it already shows that cargo.
    void SetWaitingCargo(const Cargo& cargo);
    /// Takes the model away and hides the plinth.
    void ClearWaitingCargo();
    void KillCargo();
    /// Shrinks a model wider than MODEL_WIDTH to that width, standing on `at`.
    static void FitModelOnPlinth(engine::GameObject& model, const engine::Transform& at);
    /// The material the plinth is drawn with (the city's).
    void SetMaterial(std::shared_ptr<engine::Material> material);
};

}  // namespace sy
