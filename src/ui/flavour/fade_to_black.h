#pragma once
// FadeToBlack: darkens the whole screen before the world map loads a round. The scene's one instance
// registers itself before its first frame; the class-wide DoFade works on it (and does nothing, saying
// so, before any instance has started). The screen stays black; the scene change removes it.
//
// Placed on a screen canvas of the scene (World.json's "ScreenFade"). Without an authored image and group
// it makes its own: a black image over the whole canvas, hidden until a fade starts, under a group at
// alpha 0. Fields: "defaultDelay", "defaultDuration" (seconds).
#include "engine/assets/field_reader.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/tween/ease.h"
#include "engine/ui/core/canvas_group.h"
#include "engine/ui/graphics/image.h"

namespace sy {

class FadeToBlack : public engine::Behaviour {
  public:
    float defaultDelay = 0.0f;
    float defaultDuration = 0.5f;
    engine::EaseType defaultEasing = engine::EaseType::Linear;
    engine::Ref<engine::ui::Image> fadeImage;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;

    static FadeToBlack* instance() { return instance_.Get(); }
    static void DoFade();
    static void DoFade(float duration);
    static void DoFade(float duration, engine::EaseType easing, float delay);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Read(const engine::FieldReader& r);

  private:
    void Fade(float duration, engine::EaseType easing, float delay);
    static inline engine::Ref<FadeToBlack> instance_;
};

}  // namespace sy
