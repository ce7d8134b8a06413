/*
 * Drives one reward box from pick to cleared reward as a small state machine advanced from Update.
 * TakeBoxAndOpen resets the timers and arms the first step; Update then waits, opens the box,
 * waits again, pops it and lets go of it. The waits and the glide into focus run on game time,
 * while the slow motion that scales that time runs on real time. The last stage is not a step: it
 * ends when the shown result reports through its event that it has animated out.
 */
#include "objectives/rewards/reward_box_opener.h"

#include <algorithm>

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/time/time.h"
#include "objectives/rewards/reward_box.h"
#include "objectives/rewards/reward_ui_parts.h"

namespace sy::objectives {

SY_REGISTER_COMPONENT(RewardBoxOpener);

namespace {

// Changes fast at first and settles at the end. `duration` must not be zero; TimeScaleAt only
// calls it with an elapsed time below the length, which rules that out.
float QuadOut(float t, float start, float change, float duration) {
    t /= duration;
    return -change * t * (t - 2.0f) + start;
}

float QuadIn(float t, float start, float change, float duration) {
    t /= duration;
    return change * t * t + start;
}

engine::Vector2 OpenerLocalPoint(engine::Transform& parent, const engine::Vector3& world) {
    const engine::Vector3 local = parent.InverseTransformPoint(world);
    return {local.x, local.y};
}

}  // namespace

// Three phases, each taking its length off `elapsed` before the next is tested. With the defaults,
// 0.05 s gives 0.625 on the way down, 0.1 to 1.1 s gives 0.5, 1.35 s gives 0.625 on the way up,
// and from 1.6 s on it is 1.
float RewardBoxOpener::SlomoSettings::TimeScaleAt(float elapsed) const {
    if (elapsed < slomoInLength) return QuadOut(elapsed, 1.0f, slomoTimeSpeed - 1.0f, slomoInLength);
    elapsed -= slomoInLength;
    if (elapsed < slomoDuration) return slomoTimeSpeed;
    elapsed -= slomoDuration;
    if (elapsed < slomoOutLength)
        return QuadIn(elapsed, slomoTimeSpeed, 1.0f - slomoTimeSpeed, slomoOutLength);
    return 1.0f;
}

void RewardBoxOpener::TakeBoxAndOpen(RewardBox& box) {
    rewardBox_ = &box;
    hurryOpenBox_ = false;
    if (engine::Transform* focus = containerFocusAttachPoint.Get()) {
        // Read before the reparenting, so the glide starts from where the box stood on the screen.
        const engine::Vector3 world = box.transform().position();
        box.transform().SetParent(focus);
        const engine::Vector2 local = OpenerLocalPoint(*focus, world);
        reward_ui::Place(box.gameObject(), local);
        attachFrom_ = engine::Vector3(local.x, local.y, 0.0f);
    }
    attachElapsed_ = 0.0f;
    if (doSlowMotion) {
        slomoRunning_ = true;
        slomoElapsed_ = 0.0f;
    }
    // Listeners see the box already held but not yet picked. The hurry flag was cleared earlier,
    // so an OpenQuick from a listener still counts.
    OnRewardBoxStartOpening.Invoke(*this);
    box.PickBox();
    step_ = Step::WaitToOpen;
    remaining_ = openBoxDelay;
}

// Tests before it subtracts, so the frame that uses up the time still waits and the next one
// passes. The hurry flag stays set until another box is taken, so one tap skips both waits.
bool RewardBoxOpener::Waited(float& remaining) {
    if (remaining <= 0.0f || hurryOpenBox_) return true;
    remaining -= engine::Time::deltaTime();
    return false;
}

void RewardBoxOpener::Update() {
    // Runs ahead of the Idle return because the slow motion can outlast the steps.
    UpdateSlowMotion();
    RewardBox* box = rewardBox_.Get();
    if (box && attachElapsed_ < durationToAttach) {
        attachElapsed_ += engine::Time::deltaTime();
        const float k = reward_ui::SmoothStep(attachElapsed_ / durationToAttach);
        // Shrinks the starting offset to zero, the focus's centre: at 0.25 s of 0.5 half of it is
        // left. With the defaults the box opens at 0.2 s while still gliding.
        const engine::Vector3 at = attachFrom_ * (1.0f - k);
        reward_ui::Place(box->gameObject(), {at.x, at.y});
        box->transform().localScale = engine::Vector3(1.0f);
    }
    switch (step_) {
        case Step::Idle:
            return;
        case Step::WaitToOpen:
            // A box that vanished before opening ends the run without OnRewardBoxCompleted.
            if (!box) {
                step_ = Step::Idle;
                return;
            }
            if (!Waited(remaining_)) return;
            if (engine::Transform* at = rewardAttachPoint.Get()) {
                if (RewardResultModel* result = box->OpenBoxAndCreateRewardAtPosition(*at)) {
                    showingResult_ = result;
                    resultFinished_ = result->OnFinishedAnimation.Subscribe(
                        [this](RewardResultModel& r) { HandleOnFinishedAnimation(r); });
                    if (result->tileValue) OnRewardBoxOpenedTileType.Invoke(*result->tileValue);
                }
            }
            step_ = Step::WaitToShow;
            remaining_ = showRewardDelay;
            return;
        case Step::WaitToShow:
            // Without a box there is nothing to wait for, and a result already created is still
            // shown.
            if (box && !Waited(remaining_)) return;
            if (box) box->DoQuickFinish();
            if (RewardResultModel* result = showingResult_.Get()) result->ShowReward();
            step_ = Step::Popped;
            return;
        case Step::Popped:
            // One frame after the pop: the box leaves after its open animation.
            if (box) engine::Destroy(&box->gameObject(), box->boxOpenAnimationTime);
            // Let go at once, so HasBoxToOpen is false while the box object plays out its
            // remaining time.
            rewardBox_ = nullptr;
            step_ = Step::Idle;
            // A reward without a result has nothing to clear: the box is complete.
            if (!showingResult_.Get()) OnRewardBoxCompleted.Invoke(*this);
            return;
    }
}

void RewardBoxOpener::UpdateSlowMotion() {
    if (!slomoRunning_) return;
    // Unscaled time, or the slow motion would stretch its own curve.
    slomoElapsed_ += engine::Time::unscaledDeltaTime();
    engine::Time::SetTimeScale(slomotionOnClick.TimeScaleAt(slomoElapsed_));
    if (slomoElapsed_ >= slomotionOnClick.Length()) {
        engine::Time::SetTimeScale(1.0f);
        slomoRunning_ = false;
    }
}

void RewardBoxOpener::OnDisable() {
    // Leaving mid-way never leaves the whole game slowed down.
    if (slomoRunning_) engine::Time::SetTimeScale(1.0f);
    slomoRunning_ = false;
}

bool RewardBoxOpener::IsShowingReward() const {
    const RewardResultModel* result = showingResult_.Get();
    return result && result->IsShowing();
}

void RewardBoxOpener::ClearReward() {
    if (RewardResultModel* result = showingResult_.Get()) result->Finish();
}

// The reference is cleared before the event, so listeners find no result showing. A result that is
// not the current one is destroyed without completing anything.
void RewardBoxOpener::HandleOnFinishedAnimation(RewardResultModel& result) {
    if (&result == showingResult_.Get()) {
        showingResult_ = nullptr;
        resultFinished_.Reset();
        OnRewardBoxCompleted.Invoke(*this);
    }
    engine::Destroy(&result.gameObject());
}

}  // namespace sy::objectives
