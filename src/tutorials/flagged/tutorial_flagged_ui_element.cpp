/*
 * Extends the flag check with a highlight and a raised canvas. CheckAllFlagConditions lets the
 * base show or hide first, then decides the highlight on its own conditions, then raises or lowers
 * the element's canvas. raised_, restoreOverride_ and restoreOrder_ carry the canvas's own sorting
 * from the check that raises it to the one that lowers it.
 */
#include "tutorials/flagged/tutorial_flagged_ui_element.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/canvas_group.h"
#include "engine/ui/events/base_raycaster.h"
#include "engine/ui/layout/layout_element.h"
#include "tutorials/data/tutorial_data.h"

namespace sy {

SY_REGISTER_COMPONENT(TutorialFlaggedUIElement);

TutorialFlaggedUIElement::TutorialFlaggedUIElement(const TutorialFlaggedUIElement& other)
    : TutorialFlaggedObject(other),
      highlightFlags(other.highlightFlags),
      bringToFrontDuringTutorial(other.bringToFrontDuringTutorial),
      ignoreLayoutElementWhileHidden(other.ignoreLayoutElementWhileHidden),
      highlightDuringSpecificTutorial(other.highlightDuringSpecificTutorial) {}

void TutorialFlaggedUIElement::Read(const engine::FieldReader& r) {
    TutorialFlaggedObject::Read(r);
    if (r.Has("highlightFlags")) highlightFlags.Read(r.Child("highlightFlags"));
    r.Read("bringToFrontDuringTutorial", bringToFrontDuringTutorial);
    r.Read("ignoreLayoutElementWhileHidden", ignoreLayoutElementWhileHidden);
    r.Read("highlightDuringSpecificTutorial", highlightDuringSpecificTutorial);
}

bool TutorialFlaggedUIElement::ShouldElementBeHighlighting() const {
    return highlightFlags.CheckCondition() &&
           (highlightDuringSpecificTutorial.empty() || IsRunningTutorial(highlightDuringSpecificTutorial));
}

void TutorialFlaggedUIElement::CheckAllFlagConditions() {
    TutorialFlaggedObject::CheckAllFlagConditions();
    // The base returns early without progress but has no way to report it, hence the same test
    // again before the highlight is touched.
    if (!TutorialData::tutorialProgress()) return;
    isHighlighted = ShouldElementBeHighlighting();
    // Runs on every check, not only on a change, so overrides of both methods must bear repeated
    // calls.
    if (isHighlighted) {
        HighlightElement();
    } else {
        UnhighlightElement();
    }
    if (isHighlighted && tutorialRunning && bringToFrontDuringTutorial) {
        auto* canvas = gameObject().GetComponent<engine::ui::Canvas>();
        // A canvas added here is kept after lowering; only its sorting is put back.
        if (!canvas) canvas = &gameObject().AddComponent<engine::ui::Canvas>();
        // A canvas sorted on its own is raycast on its own: without a caster of its own the element
        // would draw on top and take no taps.
        if (!gameObject().GetComponent<engine::ui::GraphicRaycaster>())
            gameObject().AddComponent<engine::ui::GraphicRaycaster>();
        // Saved only on the first raise. With an own order of 3, a second check while raised would
        // otherwise save 45, and lowering would leave the element on top.
        if (!raised_) {
            restoreOverride_ = canvas->overrideSorting;
            restoreOrder_ = canvas->sortingOrder;
        }
        canvas->overrideSorting = true;
        canvas->sortingOrder = TOP_SORTING_ORDER;
        raised_ = true;
    } else if (raised_) {
        // Back to the element's own sorting (that of its parent canvas when it had none).
        if (auto* canvas = gameObject().GetComponent<engine::ui::Canvas>()) {
            canvas->overrideSorting = restoreOverride_;
            canvas->sortingOrder = restoreOrder_;
        }
        raised_ = false;
    }
}

bool TutorialFlaggedUIElement::IsOnTopLayer() const {
    const auto* canvas = gameObject().GetComponent<engine::ui::Canvas>();
    // The order counts only with overrideSorting on, so an order of 45 by itself is not enough.
    return canvas && canvas->overrideSorting && canvas->sortingOrder == TOP_SORTING_ORDER;
}

void TutorialFlaggedUIElement::SetShown(bool shown) {
    auto* group = gameObject().GetComponent<engine::ui::CanvasGroup>();
    if (!group) group = &gameObject().AddComponent<engine::ui::CanvasGroup>();
    // Alpha only makes the element invisible; the two settings after it keep an invisible element
    // from taking input.
    group->alpha = shown ? ALPHA_SHOW : ALPHA_HIDE;
    group->interactable = shown;
    group->blocksRaycasts = shown;
    // Works on a LayoutElement the object already has; none is added.
    if (ignoreLayoutElementWhileHidden)
        if (auto* layout = gameObject().GetComponent<engine::ui::LayoutElement>()) layout->ignore = !shown;
}

void TutorialFlaggedUIElement::DidShow() {
    SetShown(true);
}

void TutorialFlaggedUIElement::DidHide() {
    SetShown(false);
}

void TutorialFlaggedUIElement::HighlightElement() {
    if (engine::ParticleSystem* particles = highlightParticles.Get()) particles->Play(true);
}

void TutorialFlaggedUIElement::UnhighlightElement() {
    if (engine::ParticleSystem* particles = highlightParticles.Get()) particles->Stop(true);
}

}  // namespace sy
