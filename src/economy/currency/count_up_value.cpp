/*
 * Animates a number on a text label, one step per LateUpdate. Awake finds the label, the first
 * update that can parse its text takes the target from it, and then a wait, an eased fill and the
 * final value follow. Two timers and the last written count carry the progress between frames.
 */
#include "economy/currency/count_up_value.h"

#include <cmath>
#include <cstdlib>

#include "engine/assets/type_registry.h"
#include "engine/audio/audio_manager.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/text/text.h"
#include "ui/windows/ease_field.h"

namespace sy::economy {

SY_REGISTER_COMPONENT(CountUpValue);

std::string CountUpValue::FormatN0(double value) {
    // Halves round to the even neighbour in the default rounding mode, so 2.5 gives 2 and 3.5
    // gives 4.
    const double rounded = std::nearbyint(value);
    std::string digits = std::to_string(static_cast<long long>(std::abs(rounded)));
    // Works from the right so that the remaining positions stay valid: "1234567" gets commas at 4
    // and then 1, giving "1,234,567". Stopping at 0 keeps "123" from starting with a comma.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<std::size_t>(i), ",");
    return rounded < 0 ? "-" + digits : digits;
}

void CountUpValue::Read(const engine::FieldReader& r) {
    fillEase = ReadEaseField(r, "fillEase", fillEase);
    r.Read("fillDuration", fillDuration);
    r.Read("delayedStartTime", delayedStartTime);
    r.Read("resetOnDisabled", resetOnDisabled);
    r.Read("emptyLabel", emptyLabel);
    r.Read("tickSound", tickSound);
}

// The new number must be on the label, ungrouped, by the next LateUpdate: "1,234" stops parsing at
// its comma and is refused.
void CountUpValue::CountAgain() {
    initialised_ = false;
    delayTime_ = 0.0f;
    fillTime_ = 0.0f;
    scoreLastUpdate_ = 0.0f;
}

void CountUpValue::Awake() {
    label_ = gameObject().GetComponent<engine::ui::Text>();
    if (!label_.Get())
        engine::Log::Error("CountUpValue on '{0}' needs a text label on the same object to count on",
                           gameObject().name);
}

void CountUpValue::Write(const std::string& text) {
    if (engine::ui::Text* t = label_.Get()) t->SetText(text);
}

void CountUpValue::LateUpdate() {
    engine::ui::Text* text = label_.Get();
    if (!text) return;
    const float dt = engine::Time::deltaTime();
    if (!initialised_) {
        // The label's text is the number to reach; one that is not a number is never counted.
        const std::string& s = text->text();
        char* end = nullptr;
        const double v = std::strtod(s.c_str(), &end);
        // Trailing characters are refused as well. The label is left untouched and parsed again on
        // the next frame.
        if (s.empty() || end != s.c_str() + s.size() || !std::isfinite(v)) return;
        targetScore_ = static_cast<float>(v);
        initialised_ = true;
    }
    if (delayTime_ < delayedStartTime) {
        Write(emptyLabel);
        // Clamping lands exactly on delayedStartTime, so the wait ends and the fill starts on the
        // next frame.
        delayTime_ = std::min(delayTime_ + dt, delayedStartTime);
        return;
    }
    if (fillTime_ < fillDuration) {
        fillTime_ = std::min(fillTime_ + dt, fillDuration);
        const float k = engine::Ease(fillEase, fillDuration > 0.0f ? fillTime_ / fillDuration : 1.0f);
        // With a target of 200, linear easing and a quarter of the duration gone, this gives 50.
        const float v = std::nearbyint(k * targetScore_);
        // Frames that round to the same count neither tick nor write, so a slow count does not
        // repeat its sound.
        if (v != scoreLastUpdate_) {
            ++ticks;
            if (!tickSound.empty())
                if (engine::AudioManager* audio = engine::AudioManager::Instance())
                    audio->PlaySound(tickSound);
            scoreLastUpdate_ = v;
            Write(FormatN0(v));
        }
        return;
    }
    // Written on each frame once the fill is over, so text set from elsewhere is overwritten
    // unless CountAgain is called. A duration of 0 comes straight here without a tick.
    Write(FormatN0(targetScore_));
}

void CountUpValue::OnDisable() {
    if (!resetOnDisabled) return;
    Write(emptyLabel);
    // The target and initialised_ are kept on purpose: the label now shows emptyLabel, and reading
    // it again would make that the target.
    delayTime_ = 0.0f;
    fillTime_ = 0.0f;
    scoreLastUpdate_ = 0.0f;
}

}  // namespace sy::economy
