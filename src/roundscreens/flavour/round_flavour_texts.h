#pragma once
// RoundFlavourTexts: the short words that pop up over a round's play field: the near-miss remark, the
// name of a crash and a pickup's value. It holds the round's flavour text manager, its pool and a template
// per kind, under a canvas of its own (the round's UI root for these texts, under the round's windows),
// and is what the crash feedback and the pickups call to show them.
#include <string>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "round/crashes/crash_feedback_round.h"
#include "round/pickups/pickup.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace sy {

class FlavourTextManager;

class RoundFlavourTexts : public engine::Behaviour, public RoundCrashPresentation, public PickupFlavourText {
  public:
    /// Under the HUD and the post-game windows, over the play field.
    static constexpr int SORTING_ORDER = 5;
    static constexpr const char* NEAR_MISS_KEY = "Game_NearMiss";

    RoundFlavourTexts() = default;
    RoundFlavourTexts(const RoundFlavourTexts& other) : engine::Behaviour(other) {}

    /// The texts' canvas, manager, pool and templates on a new object under `parent` (the round's root).
    static RoundFlavourTexts& Create(engine::Transform& parent);

    FlavourTextManager* manager() const { return manager_.Get(); }

    bool SpawnFlavourText(FlavourTextKind kind, const engine::Vector3& position,
                          const std::string* text) override;
    std::string LocaliseNoun(const std::string& key) const override;
    void Show(PickupFlavourText::Kind kind, const engine::Vector3& worldPosition,
              const std::string& text) override;

  protected:
    void Awake() override;

  private:
    engine::Ref<FlavourTextManager> manager_;
};

}  // namespace sy
