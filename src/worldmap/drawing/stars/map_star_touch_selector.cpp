/*
 * One star of the row: its large mesh, earned mesh, reward anchor and tap box, plus the timed
 * steps of claiming a reward. Build has to run first, as the other methods look up the parts it
 * makes and skip missing ones. Setters store a flag and call UpdateState, which derives what is
 * visible and tappable from all flags together. ClaimReward only arms two timers; Update counts
 * them down and runs the callbacks.
 */
#include "worldmap/drawing/stars/map_star_touch_selector.h"

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider.h"
#include "engine/render/drawing/renderer.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "worldmap/drawing/location_colours.h"
#include "worldmap/drawing/stars/map_star_indicators.h"

namespace sy {

namespace {
engine::GameObject& MeshChild(const char* name, std::shared_ptr<const engine::Mesh> mesh,
                              engine::Transform& parent) {
    engine::GameObject& go = engine::GameObject::Create(name, &parent);
    go.layer = parent.gameObject().layer;
    go.AddComponent<engine::MeshFilter>().SetMesh(std::const_pointer_cast<engine::Mesh>(std::move(mesh)));
    go.AddComponent<engine::MeshRenderer>().SetSharedMaterial(LocationColours::HighlightMaterial());
    return go;
}
}  // namespace

void MapStarTouchSelector::Build(std::shared_ptr<const engine::Mesh> emptyMesh,
                                 std::shared_ptr<const engine::Mesh> earnedMesh) {
    // A living container means the star is already built, so a second call adds no parts.
    if (container.IsAlive()) return;
    engine::GameObject& c = MeshChild("Container", emptyMesh, transform());
    container = c.transform();
    // Base for the container scales in MoveAndScale, where 1 means this size and 0 hides the large
    // star.
    originalScale = c.transform().localScale;
    engine::GameObject& s = MeshChild("Earned", std::move(earnedMesh), transform());
    s.transform().localPosition = engine::Vector3(0.0f, 0.0f, -0.01f);  // in front of the large star
    star = s;
    engine::GameObject& attach = engine::GameObject::Create("Reward", &transform());
    attach.transform().localPosition = engine::Vector3(0.0f, 0.0f, -0.02f);
    rewardAttach = attach.transform();
    auto& box = gameObject().AddComponent<engine::BoxCollider>();
    box.size = {2.0f, 2.0f, 0.4f};
    mesh_ = std::move(emptyMesh);
    // Starts with the tap box off.
    SetFocused(false);
}

void MapStarTouchSelector::SetLocation(State state) {
    state_ = state;
    // The mesh shown depends on the state, so it is chosen again.
    SetStarMesh(mesh_);
    UpdateState();
}

void MapStarTouchSelector::SetStarMesh(std::shared_ptr<const engine::Mesh> mesh) {
    mesh_ = std::move(mesh);
    engine::Transform* c = container.Get();
    auto* filter = c ? c->gameObject().GetComponent<engine::MeshFilter>() : nullptr;
    if (!filter) return;
    // mesh_ keeps the given mesh even while a locked star shows the disabled one, so a later
    // change of state can bring it back.
    const auto& shown = state_ == State::Locked && disabledMesh ? disabledMesh : mesh_;
    filter->SetMesh(std::const_pointer_cast<engine::Mesh>(shown));
}

void MapStarTouchSelector::SetFocused(bool focused) {
    focused_ = focused;
    UpdateState();
    if (focused) return;
    // An unfocused star drops its pending steps; a dropped fill shows the star as it now is.
    const bool hadFill = fillIn_ >= 0.0f;
    // The finished callback is dropped uncalled, so whoever started the claim must settle its own
    // bookkeeping on losing focus.
    if (claimIn_ >= 0.0f || hadFill) StopPendingSteps();
    if (hadFill) UpdateState();
}

void MapStarTouchSelector::SetSelected(bool selected) {
    selected_ = selected;
    UpdateState();
}

void MapStarTouchSelector::SetVisibleOnMap(bool visible) {
    visibleOnMap_ = visible;
    UpdateState();
}

void MapStarTouchSelector::UpdateState() {
    // Only an open row can be tapped; folded stars lie on top of one another.
    if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(focused_);
    // An open row shows its reward anchors for locked levels too; a folded one shows them only on
    // complete stars with a reward still on display.
    const bool showReward = focused_ || (IsShowingReward() && IsComplete());
    if (engine::Transform* attach = rewardAttach.Get())
        if (attach->gameObject().activeSelf() != showReward) attach->gameObject().SetActive(showReward);
    if (engine::GameObject* s = star.Get()) {
        // The earned star stays hidden while the reward takes its place, so the two do not
        // overlap.
        const bool earned = IsComplete() && !IsShowingReward();
        if (s->activeSelf() != earned) s->SetActive(earned);
    }
    // The chosen star of an open row stands out a little.
    if (engine::Transform* c = container.Get())
        if (auto* r = c->gameObject().GetComponent<engine::MeshRenderer>()) {
            engine::MaterialPropertyBlock block;
            block.SetColor("_Color",
                           focused_ && selected_ ? engine::Color(1.0f, 0.93f, 0.6f) : engine::Color::White());
            r->SetPropertyBlock(block);
        }
}

void MapStarTouchSelector::MoveAndScale(engine::EaseType easing, engine::Vector3 position,
                                        float containerScale, engine::Vector3 scale, float duration) {
    // Running tweens are ended first, or they would go on overwriting the new layout, including
    // one applied at once.
    scaleTween1_.Destroy();
    scaleTween2_.Destroy();
    engine::Transform* c = container.Get();
    if (duration <= 0.0f) {
        if (c) c->localScale = originalScale * containerScale;
        transform().localPosition = position;
        transform().localScale = scale;
        return;
    }
    // Two tweens, because the large star scales separately from the whole: folding takes the
    // container to 0 while the star itself keeps scale 1, so the earned mesh remains visible.
    if (c)
        scaleTween1_ = engine::Tween::To(
            *c, duration, engine::TweenConfig().Scale(originalScale * containerScale).SetEaseType(easing));
    scaleTween2_ =
        engine::Tween::To(transform(), duration,
                          engine::TweenConfig().LocalPosition(position).Scale(scale).SetEaseType(easing));
}

void MapStarTouchSelector::ShowLockedReward(engine::GameObject& rewardObject) {
    engine::Transform* attach = rewardAttach.Get();
    if (!attach) return;
    rewardObject.transform().SetParent(attach, false);
    rewardObject.transform().localPosition = engine::Vector3(0.0f);
    reward_ = rewardObject;
    UpdateState();
}

void MapStarTouchSelector::ClaimReward(std::function<bool()> claim, std::function<void(bool)> finished) {
    // Starting again replaces a claim still under way, whose finished callback is then not called.
    StopPendingSteps();
    claim_ = std::move(claim);
    finished_ = std::move(finished);
    claimIn_ = delayToClaimRewardBox;
    fillIn_ = delayToShowFillWhenClaimReward;
}

void MapStarTouchSelector::StopPendingSteps() {
    // A negative time means that no step is pending.
    claimIn_ = fillIn_ = -1.0f;
    claim_ = {};
    finished_ = {};
}

void MapStarTouchSelector::Update() {
    if (claimIn_ < 0.0f && fillIn_ < 0.0f) return;
    const float dt = engine::Time::deltaTime();
    // Fires once: 0.1 seconds left with a frame of 0.2 gives -0.1, and the first test then keeps
    // the step from running again.
    if (claimIn_ >= 0.0f && (claimIn_ -= dt) < 0.0f) {
        const bool claimed = claim_ && claim_();
        // A failed claim leaves the reward object on the star.
        if (claimed)
            if (engine::GameObject* r = reward_.Get()) engine::Destroy(r);
        if (claimed) reward_.Reset();
        // Moved out and cleared before the call, so that a callback which starts a new claim does
        // not have its callbacks wiped.
        auto finished = std::move(finished_);
        claim_ = {};
        finished_ = {};
        if (finished) finished(claimed);
    }
    // The fill has its own delay, so the star's look is refreshed when that runs out, independent
    // of the claim's result.
    if (fillIn_ >= 0.0f && (fillIn_ -= dt) < 0.0f) UpdateState();
}

void MapStarTouchSelector::OnPointerDown(engine::ui::PointerEventData&) {
    pressed_ = true;
}

void MapStarTouchSelector::OnPointerClick(engine::ui::PointerEventData&) {
    pressed_ = false;
    // The star does not select itself; the row decides whether the level is allowed and calls
    // SetSelected.
    if (MapStarIndicators* row = parent.Get()) row->SelectedNewStar(index);
}

}  // namespace sy
