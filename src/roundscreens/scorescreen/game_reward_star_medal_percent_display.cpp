/*
 * Writes one percentage to a label, a ring overlay and a counting number, and switches between
 * those labels and a status picture. SetValues and SetPercentOnly store the figures and write them
 * at once; SetState then picks what is visible, reading the stored total. For an animated count,
 * set the value first, call StartPercentAt0, then call TickUpPercentText each frame until it
 * returns false.
 */
#include "roundscreens/scorescreen/game_reward_star_medal_percent_display.h"

#include <algorithm>

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "roundscreens/scorescreen/screen_sound_cues.h"
#include "roundscreens/scorescreen/star_medal_city.h"
#include "ui/labels/cycling_labels.h"

namespace sy {

SY_REGISTER_COMPONENT(GameRewardStarMedalPercentDisplay);

void GameRewardStarMedalPercentDisplay::WritePercent(int percent) {
    if (engine::ui::Text* label = percentLabel.Get()) label->SetText(std::to_string(percent) + "%");
    if (engine::ui::Image* arc = unwonArc.Get()) {
        // The overlay covers the missing part, so at 100 it is switched off. At 63 it stays on
        // with a fill of 0.37.
        const bool shown = showsRoundProgress && percent < 100;
        if (arc->gameObject().activeSelf() != shown) arc->gameObject().SetActive(shown);
        arc->SetFillAmount(1.0f - static_cast<float>(std::clamp(percent, 0, 100)) / 100.0f);
    }
}

void GameRewardStarMedalPercentDisplay::WriteCount(int collected, int total) {
    if (engine::ui::Text* label = starCountLabel.Get())
        label->SetText(std::to_string(collected) + "/" + std::to_string(total));
}

void GameRewardStarMedalPercentDisplay::SetPercentOnly(int percent) {
    starsCollected = 0;
    // A total of zero marks the figure as a bare percentage: hasOnlyPercent turns true and
    // ALTERNATING stops cycling.
    starsTotal = 0;
    starsPercent = percent;
    WritePercent(percent);
    WriteCount(100, 100);
    percentageDisplay.SetValue(percent);
}

void GameRewardStarMedalPercentDisplay::SetValues(int collected, int total) {
    starsCollected = collected;
    starsTotal = total;
    starsPercent = StarPercentage(collected, total);
    WritePercent(starsPercent);
    WriteCount(collected, total);
    percentageDisplay.SetValue(starsPercent);
}

void GameRewardStarMedalPercentDisplay::SetStatusSprite(std::shared_ptr<engine::Sprite> sprite) {
    engine::ui::Image* status = lockedStatusImage.Get();
    if (!status) return;
    // The picture's own sprite is saved once, before the first replacement, so a later call cannot
    // save a replacement as the original.
    if (!hasStatusSprite_) {
        statusSprite_ = status->sprite();
        hasStatusSprite_ = true;
    }
    // Null puts the status picture's own sprite back.
    status->SetSprite(sprite ? std::move(sprite) : statusSprite_);
}

void GameRewardStarMedalPercentDisplay::ShowLabels(bool show) {
    if (CyclingLabels* cycle = labelCycle.Get()) cycle->SetEnabled(show);
    // Labels are only switched off here; when showing, SetState goes on to pick the label group
    // through the cycle.
    for (engine::ui::Text* label : {percentLabel.Get(), starCountLabel.Get()})
        if (label && !show) label->gameObject().SetActive(false);
    if (engine::ui::Image* status = lockedStatusImage.Get()) status->gameObject().SetActive(!show);
}

void GameRewardStarMedalPercentDisplay::SetState(State state) {
    CyclingLabels* cycle = labelCycle.Get();
    switch (state) {
        case State::SHOWING_PERCENT:
            ShowLabels(true);
            if (cycle) {
                cycle->SetAllowCycle(false);
                cycle->ShowLabelGroupA(true);
            }
            break;
        case State::ALTERNATING:
            ShowLabels(true);
            if (cycle) {
                cycle->SetAllowCycle(starsTotal != 0);
                cycle->ShowLabelGroupA(true);
            }
            break;
        case State::HIDDEN:
            ShowLabels(false);
            SetStatusSprite(nullptr);
            if (cycle) cycle->SetAllowCycle(false);
            break;
    }
    currentState = state;
}

void GameRewardStarMedalPercentDisplay::ShowTick() {
    SetPercentOnly(100);
    SetState(State::HIDDEN);
    // This has to follow SetState, because HIDDEN puts the picture's own sprite back.
    SetStatusSprite(medalUnlockedSprite);
}

void GameRewardStarMedalPercentDisplay::StartPercentAt0() {
    // The target is read before SetValue(0) and written back after it, so the count runs from 0 to
    // the old figure.
    const int target = percentageDisplay.target();
    percentageDisplay.SetValue(0);
    percentageDisplay.targetValue = target;
    percentageDisplay.lastValue = 0;
    percentageDisplay.time = 0.0f;
    WritePercent(0);
}

bool GameRewardStarMedalPercentDisplay::TickUpPercentText(float dt) {
    // The step is a share of the full count: 0.5 s with a tickTime of 2 gives 0.25. A tickTime of
    // zero or less gives the whole count in one step.
    const float step = tickTime > 0.0f ? dt / tickTime : 1.0f;
    const int before = percentageDisplay.value();
    if (!percentageDisplay.Update(step)) return false;
    // Several frames can fall on the same whole number, so sound and label wait for a change.
    if (percentageDisplay.value() != before) {
        ScreenSoundCues::Play(tickSound);
        WritePercent(percentageDisplay.value());
    }
    return true;
}

}  // namespace sy
