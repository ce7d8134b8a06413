/*
 * Ties one toggle to a list of graphics effects, in both directions. A click goes through
 * HandleOnToggleChanged, which sets every listed effect; a change reported by the quality source
 * goes through HandleOnEffectsQualityChanged, which heeds only the first. That first effect alone
 * decides what the toggle shows. Listen attaches to the present source and loads its state, and
 * runs from Start and from the effectsQuality subscription.
 */
#include "ui/settings/effect_quality_toggle.h"

#include <string>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "trains/environment/device_effects_quality.h"
#include "ui/controls/two_tone_toggle.h"
#include "ui/layout/ui_node.h"

namespace sy {

SY_REGISTER_COMPONENT(EffectQualityToggle);

EffectQualityToggle& EffectQualityToggle::CreateRow(engine::Transform& area, std::vector<GameEffects> effects,
                                                    bool inverted) {
    using engine::ui::RectTransform;
    const float side = RectTransform::Of(area.gameObject()).sizeDelta().y;
    // The box is a square as high as the area, anchored at the middle of the right edge and moved
    // left by half its side: a height of 40 gives a 40 x 40 box at x = -20.
    RectTransform& box = UiNode(area, "Toggle", {1.0f, 0.5f}, {-side * 0.5f, 0}, {side, side});
    auto& background = box.gameObject().AddComponent<engine::ui::Image>();
    background.SetSprite(engine::ui::UiSprites::Get("button"));
    background.SetType(engine::ui::Image::Type::Sliced);
    background.SetColor(engine::Color::White());  // the toggle's two colour pairs tint it
    // Eight units smaller than the box, which leaves a border of 4 on each side.
    RectTransform& check = UiNode(box.transform(), "Checkmark", {0.5f, 0.5f}, {0, 0}, {side - 8, side - 8});
    auto& mark = check.gameObject().AddComponent<engine::ui::Image>();
    mark.SetSprite(engine::ui::UiSprites::Get("checkmark"));
    // Dark ink on the light box: a white tick on it could hardly be seen.
    mark.SetColor(engine::Color(0.16f, 0.22f, 0.30f, 1.0f));
    // Pointer hits pass through the tick to the box behind it.
    mark.raycastTarget = false;
    // A light box while off, an amber one while on.
    auto& toggle = box.gameObject().AddComponent<TwoToneToggle>();
    toggle.targetGraphic = &background;
    toggle.colors.normalColor = engine::Color(0.95f, 0.95f, 0.92f, 1.0f);
    toggle.colors.highlightedColor = toggle.colors.selectedColor = engine::Color::White();
    toggle.colors.pressedColor = engine::Color(0.78f, 0.78f, 0.75f, 1.0f);
    // Copied whole first, so the settings not overridden below are the same in both states.
    toggle.elementColors = toggle.colors;
    toggle.elementColors.normalColor = engine::Color(0.96f, 0.70f, 0.20f, 1.0f);
    toggle.elementColors.highlightedColor = toggle.elementColors.selectedColor =
        engine::Color(1.0f, 0.80f, 0.35f, 1.0f);
    toggle.elementColors.pressedColor = engine::Color(0.80f, 0.56f, 0.14f, 1.0f);
    toggle.graphic = &mark;
    auto& row = box.gameObject().AddComponent<EffectQualityToggle>();
    // These fields are set after the component is added. If OnEnable has run by then,
    // LoadEffectQuality found no toggle and returned; Start loads the state later.
    row.toggleButton = &toggle;
    row.effectsToToggle = std::move(effects);
    row.invertedButton = inverted;
    return row;
}

void EffectQualityToggle::Read(const engine::FieldReader& r) {
    // Reading replaces the list instead of adding to it.
    effectsToToggle.clear();
    const auto names = r.Get<std::vector<std::string>>("effectsToToggle", {});
    for (std::size_t i = 0; i < names.size(); ++i) {
        int found = -1;
        // Names are matched against GameEffectName for each value below COUNT_MAX. An unknown one
        // is reported with its index, such as effectsToToggle[2] for the third entry.
        for (int e = 0; e < static_cast<int>(GameEffects::COUNT_MAX); ++e)
            if (names[i] == GameEffectName(static_cast<GameEffects>(e))) found = e;
        if (found < 0)
            r.Fail("effectsToToggle[" + std::to_string(i) + "]", "unknown effect '" + names[i] + "'");
        effectsToToggle.push_back(static_cast<GameEffects>(found));
    }
    r.Read("invertedButton", invertedButton);
}

void EffectQualityToggle::Start() {
    // A toggle assigned beforehand, as CreateRow does, is kept; otherwise the one on this object
    // is used.
    if (!toggleButton.IsAlive()) toggleButton = GetComponent<engine::ui::Toggle>();
    if (engine::ui::Toggle* t = toggleButton.Get())
        toggled_ = t->onValueChanged.Subscribe([this](bool value) { HandleOnToggleChanged(value); });
    if (effectsQuality) posted_ = effectsQuality->SubscribeKnown([this] { Listen(); });
    Listen();
}

void EffectQualityToggle::OnEnable() {
    LoadEffectQuality();  // the effects may have changed while the window was hidden
}

void EffectQualityToggle::OnDestroy() {
    // All three callbacks capture this, so they are dropped before the object goes.
    toggled_.Reset();
    posted_.Reset();
    changed_.Reset();
}

void EffectQualityToggle::Listen() {
    IEffectsQuality* quality = effectsQuality ? effectsQuality->source() : nullptr;
    // Listen can run many times; subscribing only when the source differs keeps a single
    // subscription. A null source drops the old one.
    if (quality != listeningTo_) {
        changed_ = quality ? quality->SubscribeEffectChanged(
                                 [this](GameEffects e, bool on) { HandleOnEffectsQualityChanged(e, on); })
                           : engine::Subscription{};
        listeningTo_ = quality;
    }
    LoadEffectQuality();
}

void EffectQualityToggle::LoadEffectQuality() {
    const IEffectsQuality* quality = effectsQuality ? effectsQuality->source() : nullptr;
    engine::ui::Toggle* t = toggleButton.Get();
    if (!quality || !t || effectsToToggle.empty()) return;
    // The comparison flips the state when inverted: an enabled effect then shows as off. Setting
    // it without notifying keeps a mere load from writing back to the effects.
    t->SetIsOnWithoutNotify(quality->IsEnabled(effectsToToggle.front()) != invertedButton);
    if (auto* twoTone = dynamic_cast<TwoToneToggle*>(t)) twoTone->ForceUpdate();  // told without an event
}

void EffectQualityToggle::HandleOnToggleChanged(bool value) {
    IEffectsQuality* quality = effectsQuality ? effectsQuality->source() : nullptr;
    if (!quality) return;
    // Copied: a change may reach this toggle again while the list is being walked.
    const std::vector<GameEffects> effects = effectsToToggle;
    // The same flip the other way: switching an inverted toggle on disables the effects.
    for (GameEffects e : effects)
        quality->SetEnabled(e, value != invertedButton);
}

void EffectQualityToggle::HandleOnEffectsQualityChanged(GameEffects effect, bool enabled) {
    engine::ui::Toggle* t = toggleButton.Get();
    // Changes to the other listed effects are ignored, so one that differs from the first doesn't
    // move the toggle.
    if (!t || effectsToToggle.empty() || effect != effectsToToggle.front()) return;
    // The check against isOn also ends the round trip: after a click the source reports the first
    // effect, the toggle already shows that state, and nothing more is sent.
    const bool shown = enabled != invertedButton;
    // Told as a player's change would be, so the other listed effects follow the first.
    if (t->isOn() != shown) t->SetIsOn(shown);
}

}  // namespace sy
