#pragma once
// CanvasGroup: settings for a whole branch of the UI. Alpha multiplies the branch's drawing; interactable
// off makes its selectables refuse input; blocksRaycasts off lets pointer rays pass through its graphics
// to what lies behind. Groups nest: each setting combines with the groups above, up to one that ignores
// its parents.
#include "engine/object/component.h"

namespace engine::ui {

class CanvasGroup final : public Behaviour {
  public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    /// The combined settings of every enabled group on `go` and above it.
    static float EffectiveAlpha(const GameObject& go);
    static bool AllowsInteraction(const GameObject& go);
    static bool BlocksRaycasts(const GameObject& go);
};

}  // namespace engine::ui
