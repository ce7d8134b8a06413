/*
 * Gives two kinds of gradient graphic their theme colours. OnStartTheme finds the graphic unless
 * one is already set, and UpdateColours passes it with its two keys to the shared Recolour.
 */
#include "ui/themes/night_time_gradients.h"

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"

namespace sy {

SY_REGISTER_COMPONENT(NightTimeUIGradient);
SY_REGISTER_COMPONENT(NightTimeUIScrollingGradient);

namespace {
template <typename G>
void Recolour(G* g, const ThemedColour& start, const ThemedColour& end) {
    if (!g) return;
    // One valid key alone changes neither end, so theme and authored colours never mix. The
    // vertices are marked dirty either way.
    if (start.IsValid() && end.IsValid()) {
        g->startColor = start.value(*g);
        g->endColor = end.value(*g);
    }
    g->SetVerticesDirty();
}
}  // namespace

void NightTimeUIGradient::OnStartTheme() {
    if (!gradient.IsAlive()) gradient = GetComponent<GradientImage>();
}
void NightTimeUIGradient::UpdateColours() {
    Recolour(gradient.Get(), startColor, endColor);
}
void NightTimeUIScrollingGradient::OnStartTheme() {
    if (!gradient.IsAlive()) gradient = GetComponent<ScrollingGradientImage>();
}
void NightTimeUIScrollingGradient::UpdateColours() {
    Recolour(gradient.Get(), startColor, endColor);
}

}  // namespace sy
