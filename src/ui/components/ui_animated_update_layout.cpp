/*
 * Marks the graphic's vertices dirty on each frame its animation plays, so animated values reach
 * the drawn mesh.
 */
#include "ui/components/ui_animated_update_layout.h"

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"

namespace sy {

SY_REGISTER_COMPONENT(UIAnimatedUpdateLayout);

void UIAnimatedUpdateLayout::Start() {
    animation_ = GetComponent<engine::Animation>();
    graphic_ = GetComponent<engine::ui::Graphic>();
}

void UIAnimatedUpdateLayout::Update() {
    const engine::Animation* a = animation_.Get();
    engine::ui::Graphic* g = graphic_.Get();
    // Skipped when either component is missing or the animation is idle, which avoids needless
    // rebuilds.
    if (a && g && a->isPlaying()) g->SetVerticesDirty();
}

}  // namespace sy
