#pragma once
// Showing or hiding a canvas group in one call: alpha, input and (when asked) its object together.
namespace engine::ui {
class CanvasGroup;
}

namespace sy {

struct CanvasGroupExtensions {
    static constexpr float ALPHA_SHOW = 1.0f;
    static constexpr float ALPHA_HIDE = 0.0f;
    static void Show(engine::ui::CanvasGroup& group);
    static void Hide(engine::ui::CanvasGroup& group, bool disableObject);
};

}  // namespace sy
