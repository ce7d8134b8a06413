/*
 * Raises a canvas group's alpha to 1 by tween, on whichever instance last ran Start. Awake
 * supplies the image and group where no image is set, Start publishes the instance and hides the
 * image's object, and Fade shows that object again before the tween begins. The static calls end
 * in Fade, or in a log line when there is no instance.
 */
#include "ui/flavour/fade_to_black.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"

namespace sy {

SY_REGISTER_COMPONENT(FadeToBlack);

void FadeToBlack::Read(const engine::FieldReader& r) {
    r.Read("defaultDelay", defaultDelay);
    r.Read("defaultDuration", defaultDuration);
}

void FadeToBlack::Awake() {
    // An image that is already set skips the group as well, so canvasGroup must be set with it:
    // Fade starts no tween without a group.
    if (fadeImage.Get()) return;
    engine::GameObject& go = engine::GameObject::Create("FadeImage", &transform());
    go.layer = engine::ui::UI_LAYER;
    engine::ui::RectTransform::Of(go).StretchToParent();
    auto& group = go.AddComponent<engine::ui::CanvasGroup>();
    group.alpha = 0.0f;
    auto& image = go.AddComponent<engine::ui::Image>();
    image.SetColor(engine::Color::Black());
    fadeImage = &image;
    canvasGroup = &group;
}

void FadeToBlack::Start() {
    instance_ = this;
    if (auto* image = fadeImage.Get()) image->gameObject().SetActive(false);
}

void FadeToBlack::OnDestroy() {
    // A later instance may have taken the slot in its own Start; destroying the older one must not
    // clear it.
    if (instance_.Get() == this) instance_.Reset();
}

void FadeToBlack::DoFade() {
    // The defaults belong to the instance, so without one the three-argument overload is called
    // with filler values just to reach its log line.
    if (FadeToBlack* f = instance())
        f->Fade(f->defaultDuration, f->defaultEasing, f->defaultDelay);
    else
        DoFade(0.0f, engine::EaseType::Linear, 0.0f);
}

void FadeToBlack::DoFade(float duration) {
    if (FadeToBlack* f = instance())
        f->Fade(duration, f->defaultEasing, f->defaultDelay);
    else
        DoFade(duration, engine::EaseType::Linear, 0.0f);
}

void FadeToBlack::DoFade(float duration, engine::EaseType easing, float delay) {
    FadeToBlack* f = instance();
    if (!f) {
        // The fade lives in the world map's scene: a scene without one simply cuts to the next.
        engine::Log::Info("FadeToBlack: no fade in this scene; not fading");
        return;
    }
    f->Fade(duration, easing, delay);
}

void FadeToBlack::Fade(float duration, engine::EaseType easing, float delay) {
    if (auto* image = fadeImage.Get()) image->gameObject().SetActive(true);
    engine::ui::CanvasGroup* group = canvasGroup.Get();
    if (!group) return;
    // The tween's closures hold a Ref because the group may be destroyed while it runs: a dead
    // group then reads as 1, the end value, and writes are dropped.
    engine::Ref<engine::ui::CanvasGroup> ref(group);
    engine::Tween::To(*group, duration,
                      engine::TweenConfig()
                          .FloatProperty([ref] { return ref.IsAlive() ? ref->alpha : 1.0f; },
                                         [ref](float a) {
                                             if (auto* g = ref.Get()) g->alpha = a;
                                         },
                                         1.0f)
                          .SetDelay(delay)
                          .SetEaseType(easing));
}

}  // namespace sy
