/*
 * Hangs a hand picture inside the location window's level row and keeps its fingertip under the
 * button of an open level above the chosen one. Start finds the row and builds the picture; after
 * that LateUpdate recomputes the target each time, hides or moves the picture, and remembers the
 * level last pointed at. Once that level is the chosen one, the object destroys itself.
 */
#include "tutorials/hints/tutorial_level_choice_pointer.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/time/time.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "mapscreens/location/location_level_choice_panel.h"
#include "mapscreens/location/location_summary_window.h"
#include "tutorials/windows/tutorial_window_builder.h"
#include "ui/controls/two_tone_button.h"
#include "ui/layout/ui_node.h"

namespace sy {

SY_REGISTER_COMPONENT(TutorialLevelChoicePointer);

namespace {

/// The middle of a button's bottom edge, in screen pixels (the map's window canvas draws over the screen).
bool BottomMiddle(const LocationLevelChoicePanel& row, int level, engine::Vector2& out) {
    // Also turns away the -1 that TargetLevel returns when there is nothing to point at.
    if (level < 0 || level >= static_cast<int>(row.buttons.size())) return false;
    const TwoToneButton* button = row.buttons[static_cast<std::size_t>(level)].button.Get();
    if (!button || !button->gameObject().activeInHierarchy()) return false;
    const auto* rect = engine::ui::RectTransform::Find(button->gameObject());
    if (!rect) return false;
    const auto corners = rect->GetWorldCorners();  // bottom left, top left, top right, bottom right
    // With bottom corners at x 100 and 180 the point is at x 140, on the button's lower edge.
    out = engine::Vector2((corners[0].x + corners[3].x) * 0.5f, corners[0].y);
    return true;
}

}  // namespace

void TutorialLevelChoicePointer::Start() {
    if (const LocationSummaryWindow* window = engine::FindObjectOfType<LocationSummaryWindow>(true))
        row = window->levelChoice;
    LocationLevelChoicePanel* r = row.Get();
    if (!r) {
        engine::Log::Warning("Level choice pointer: no location window with a level row to point into");
        engine::Destroy(&gameObject());
        return;
    }
    // Drawn with the window, over its buttons.
    transform().SetParent(&r->transform(), false);
    transform().SetAsLastSibling();
    // The picture's fingertip is its top middle: the node's pivot, so the tip is on the spot.
    engine::ui::RectTransform& node = UiNode(transform(), "Hand", {0.5f, 0.5f}, {0, 0}, {84, 84});
    node.SetPivot({0.5f, 1.0f});
    auto& image = node.gameObject().AddComponent<engine::ui::Image>();
    image.SetSprite(TutorialWindowBuilder::Art("hint_hand.png"));
    image.SetPreserveAspect(true);
    // The hand overlaps the button it points at, so it must not take the touches meant for that
    // button.
    image.raycastTarget = false;
    hand = node.gameObject();
    // Places or hides the new picture at once instead of leaving it in the middle of the row until
    // the next update.
    LateUpdate();
}

int TutorialLevelChoicePointer::TargetLevel() const {
    const LocationLevelChoicePanel* r = row.Get();
    if (!r || !r->gameObject().activeInHierarchy()) return -1;
    const auto& looks = r->looks();
    // Searches from the top down and stops above the chosen level, so the highest open one wins:
    // with level 0 chosen and levels 1 and 2 both Open, the result is 2.
    for (int i = static_cast<int>(looks.size()) - 1; i > r->chosen(); --i)
        if (looks[static_cast<std::size_t>(i)] == LocationLevelChoicePanel::LevelLook::Open) return i;
    return -1;
}

bool TutorialLevelChoicePointer::Tip(engine::Vector2& out) const {
    const LocationLevelChoicePanel* r = row.Get();
    return r && BottomMiddle(*r, TargetLevel(), out);
}

void TutorialLevelChoicePointer::LateUpdate() {
    engine::GameObject* h = hand.Get();
    const LocationLevelChoicePanel* r = row.Get();
    if (!h || !r) return;
    // The level pointed at is chosen now: the player has found where levels are chosen.
    if (pointedAt_ >= 0 && r->gameObject().activeInHierarchy() && r->chosen() == pointedAt_) {
        engine::Destroy(&gameObject());
        return;
    }
    engine::Vector2 tip;
    const bool shown = Tip(tip);
    // Switches the picture's object, not this component's own, whose LateUpdate has to keep
    // running to show the hand again.
    if (h->activeSelf() != shown) h->SetActive(shown);
    if (!shown) return;
    pointedAt_ = TargetLevel();
    time_ += engine::Time::unscaledDeltaTime();
    // Swings between 0 and 10 pixels, starting at 0, with a full cycle about every 1.26 s (2π /
    // 5). It is subtracted from y, so the tip dips away from the button and never covers more of
    // it.
    const float bob = BOB_PIXELS * 0.5f * (1.0f - std::cos(time_ * BOB_SPEED));
    h->transform().SetPosition(engine::Vector3(tip.x, tip.y - bob, 0.0f));
}

}  // namespace sy
