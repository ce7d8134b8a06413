/*
 * Steps and displays the quality level through functions held in UIPlatformHooks, keeping no level
 * of its own. Step and Refresh both ask the hooks afresh.
 */
#include "ui/buttons/quality_controller.h"

#include <algorithm>

#include "engine/assets/type_registry.h"
#include "ui/events/ui_platform_hooks.h"

namespace sy {

SY_REGISTER_COMPONENT(QualityController);

void QualityController::Start() {
    if (auto* b = upButton.Get()) up_ = b->onClick.Subscribe([this] { Step(1); });
    if (auto* b = downButton.Get()) down_ = b->onClick.Subscribe([this] { Step(-1); });
    Refresh();
}

void QualityController::Update() {
    Refresh();
}

void QualityController::Step(int step) {
    const UIPlatformHooks& h = UIPlatformHooks::Get();
    if (!h.qualityLevelNames || !h.qualityLevel || !h.setQualityLevel) return;
    const int count = static_cast<int>(h.qualityLevelNames().size());
    // With no levels the upper bound would be -1, below the lower one, which std::clamp does not
    // allow.
    if (count == 0) return;
    // With 3 levels, stepping up from 2 gives 3, clamped back to 2, so the setter is not called.
    const int next = std::clamp(h.qualityLevel() + step, 0, count - 1);
    if (next != h.qualityLevel()) h.setQualityLevel(next);
    Refresh();
}

void QualityController::Refresh() {
    const UIPlatformHooks& h = UIPlatformHooks::Get();
    engine::ui::Text* t = label.Get();
    if (!t || !h.qualityLevelNames || !h.qualityLevel) return;
    const std::vector<std::string> names = h.qualityLevelNames();
    const int level = h.qualityLevel();
    if (level < 0 || level >= static_cast<int>(names.size())) return;
    // Runs every frame, so the text is set only when it differs.
    if (t->text() != names[static_cast<std::size_t>(level)])
        t->SetText(names[static_cast<std::size_t>(level)]);
}

}  // namespace sy
