#pragma once
// MapBrowseModePanel: a panel of the world map whose visibility follows the focus of one state: it shows
// its tweens and takes input while the state has the focus, and hides them and lets input through when it
// loses it, optionally fading its canvas group in and out. Its OK and Cancel buttons pop the top state. Its
// tile count label shows the player's tiles, counted again when it shows and whenever tiles change.
//
// Fields (World scene): "activeState" (a state name), "enableCanvasFading" (bool), "canvasFadeDuration"
// (seconds), "canvasFadeEasing" (an easing number of the tweens).
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/tween/ease.h"
#include "ui/labels/ui_format_label.h"
#include "ui/windows/state_manager.h"

namespace engine {
class FieldReader;
class ParticleSystem;
namespace ui {
class CanvasGroup;
}
}  // namespace engine

namespace sy {

class UIShowHideTween;

class MapBrowseModePanel : public engine::Behaviour {
  public:
    MapBrowseModePanel() = default;
    MapBrowseModePanel(const MapBrowseModePanel& other);
    MapBrowseModePanel& operator=(const MapBrowseModePanel&) = delete;

    void Read(const engine::FieldReader& r);

    std::vector<engine::Ref<UIShowHideTween>> showChildrenOnEnable;
    SimpleStateRef activeState;
    /// The number of the player's tiles, in the localised format of `tileCountKey` ("{0} tiles").
    UIFormatLabel tileCountLabel;
    std::string tileCountKey = "UI_Map_TileCount";
    bool enableCanvasFading = false;
    float canvasFadeDuration = 0.25f;
    engine::EaseType canvasFadeEasing = engine::EaseType::Linear;
    /// Their start colour's alpha follows the canvas group's while it fades.
    std::vector<engine::Ref<engine::ParticleSystem>> particlesToFadeWithGroup;

    void HandleFocusGained();
    void HandleFocusLost();
    void UpdateTileCount();
    void HandleOKButtonClick();
    void HandleCancelButtonClick();
    bool isFading() const { return fading_; }

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void Fade(float from, float to);
    void ApplyAlpha(float alpha);

    engine::Ref<engine::ui::CanvasGroup> canvas_;
    engine::SubscriptionSet subscriptions_;
    bool fading_ = false;
    float fadeTime_ = 0.0f, fadeFrom_ = 0.0f, fadeTo_ = 1.0f;
};

}  // namespace sy
