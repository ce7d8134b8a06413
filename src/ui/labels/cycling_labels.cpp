/*
 * Picks the visible group from the real-time clock instead of a timer of its own, and touches the
 * objects only when the wanted group differs from the one shown. For labels, the tint is read and
 * written through the group marked as shown, so the order of reading, switching and marking
 * matters.
 */
#include "ui/labels/cycling_labels.h"

#include <cmath>

#include "engine/assets/type_registry.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/time/time.h"

namespace sy {

SY_REGISTER_COMPONENT(CyclingLabels);
SY_REGISTER_COMPONENT(CyclingGameObjects);
SY_REGISTER_COMPONENT(RandomLabel);

bool CycleWantsGroupA(float cycleTime) {
    // A cycle time of zero or less pins group A and keeps fmod from dividing by zero.
    if (cycleTime <= 0.0f) return true;
    // With a cycle time of 1.5 the period is 3 seconds: at 7 s the remainder is 1, so A shows; at
    // 5 s it is 2, so B shows.
    const double t = std::fmod(engine::Time::realtimeSinceStartup(), 2.0 * cycleTime);
    return t < cycleTime;
}

// ---- CyclingLabels

void CyclingLabels::ShowLabelGroupA(bool showA) {
    lastColor_ = GetCurrentTint(isShowingA_);
    for (auto& g : labelGroupA)
        if (auto* p = g.Get()) p->gameObject().SetActive(showA);
    for (auto& g : labelGroupB)
        if (auto* p = g.Get()) p->gameObject().SetActive(!showA);
    SetTint(lastColor_);  // still the group shown so far: each group keeps its own tint
    // Set last, because SetTint above picks its group by this flag.
    isShowingA_ = showA;
}

engine::Color CyclingLabels::GetCurrentTint(bool askA) const {
    // The first label speaks for its group. If A is asked for but its first label is missing, B's
    // is tried, then the last known tint.
    if (askA && !labelGroupA.empty() && labelGroupA.front().IsAlive()) return labelGroupA.front()->tint();
    if (!labelGroupB.empty() && labelGroupB.front().IsAlive()) return labelGroupB.front()->tint();
    return lastColor_;
}

void CyclingLabels::SetTint(engine::Color c) {
    for (auto& g : isShowingA_ ? labelGroupA : labelGroupB)
        if (auto* p = g.Get()) p->SetTint(c);
}

void CyclingLabels::Update() {
    // Switching the cycle off freezes the current group; once it is on again, the next Update
    // catches up with the clock.
    if (!allowCycle_) return;
    const bool wantA = CycleWantsGroupA(cycleTime);
    if (wantA != isShowingA_) ShowLabelGroupA(wantA);
}

void CyclingLabels::OnDisable() {
    if (!hideLabelsWhenDisabled) return;
    // The shown flag is left alone, so OnEnable can bring back the same group.
    lastColor_ = GetCurrentTint(isShowingA_);
    for (auto* group : {&labelGroupA, &labelGroupB})
        for (auto& g : *group)
            if (auto* p = g.Get()) p->gameObject().SetActive(false);
}

void CyclingLabels::OnEnable() {
    if (!hideLabelsWhenDisabled) return;
    // Copied first, since ShowLabelGroupA overwrites lastColor_ with the tint it reads from the
    // label.
    const engine::Color kept = lastColor_;
    ShowLabelGroupA(isShowingA_);
    SetTint(kept);
}

// ---- CyclingGameObjects

void CyclingGameObjects::ShowLabelGroupA(bool showA) {
    for (auto& g : labelGroupA)
        if (auto* p = g.Get()) p->SetActive(showA);
    for (auto& g : labelGroupB)
        if (auto* p = g.Get()) p->SetActive(!showA);
    isShowingA_ = showA;
}

void CyclingGameObjects::Update() {
    if (!allowCycle_) return;
    const bool wantA = CycleWantsGroupA(cycleTime);
    if (wantA != isShowingA_) ShowLabelGroupA(wantA);
}

void CyclingGameObjects::OnDisable() {
    if (!hideLabelsWhenDisabled) return;
    // Both groups go dark while the flag keeps its value, which OnEnable uses to restore the right
    // one.
    for (auto* group : {&labelGroupA, &labelGroupB})
        for (auto& g : *group)
            if (auto* p = g.Get()) p->SetActive(false);
}

void CyclingGameObjects::OnEnable() {
    if (hideLabelsWhenDisabled) ShowLabelGroupA(isShowingA_);
}

// ---- RandomLabel

void RandomLabel::Start() {
    auto* label = GetComponent<engine::ui::Text>();
    // An empty list leaves the label's own text in place.
    if (!label || randomStrings.empty()) return;
    const int i = engine::Random::Range(0, static_cast<int>(randomStrings.size()));
    label->SetText(randomStrings[static_cast<std::size_t>(i)]);
}

}  // namespace sy
