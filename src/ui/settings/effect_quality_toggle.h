#pragma once
// EffectQualityToggle: an on/off control for one or more optional effects. The first listed effect drives
// what it shows (inverted for a control worded the other way round, "reduce motion"); switching it sets
// every listed effect. It follows changes made elsewhere (a new graphics level), and does nothing without
// an effects-quality controller.
//
// Authored (when placed in data): "effectsToToggle" (effect names), "invertedButton". CreateRow fills a
// settings row's control area with such a toggle.
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "trains/environment/game_effects.h"

namespace engine {
class FieldReader;
class Transform;
namespace ui {
class Toggle;
}
}  // namespace engine

namespace sy {

class DeviceEffectsQuality;

class EffectQualityToggle : public engine::Behaviour {
  public:
    /// A check box at the right of `area` (a settings row's control area) switching `effects`.
    static EffectQualityToggle& CreateRow(engine::Transform& area, std::vector<GameEffects> effects,
                                          bool inverted = false);

    engine::Ref<engine::ui::Toggle> toggleButton;
    std::vector<GameEffects> effectsToToggle;
    bool invertedButton = false;
    /// The device's effects quality, handed over by whoever makes the toggle (the settings window) before
    /// it starts; none: the toggle does nothing.
    DeviceEffectsQuality* effectsQuality = nullptr;

    void Read(const engine::FieldReader& r);
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    /// Shows the first effect's state (nothing for an empty list).
    void LoadEffectQuality();
    void HandleOnToggleChanged(bool value);
    void HandleOnEffectsQualityChanged(GameEffects effect, bool enabled);

  private:
    void Listen();
    engine::Subscription toggled_, posted_, changed_;
    const IEffectsQuality* listeningTo_ = nullptr;
};

}  // namespace sy
