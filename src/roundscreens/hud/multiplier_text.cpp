/*
 * Formats a number into a label and plays a short scale pulse when it changes. pulseTime_ joins
 * the two: SetValue sets it to 0, Update counts it up, and -1 marks that no pulse is running.
 */
#include "roundscreens/hud/multiplier_text.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/assets/type_registry.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/time/time.h"
#include "engine/ui/text/text.h"

namespace sy {

SY_REGISTER_COMPONENT(MultiplierText);

void MultiplierText::SetValue(int v) {
    if (v == value_) return;
    value_ = v;
    if (engine::ui::Text* label = multiplierlabel.Get()) label->SetText(fmt::format(fmt::runtime(format), v));
    ++pulses_;
    pulseTime_ = 0.0f;
}

void MultiplierText::Show() {
    gameObject().SetActive(true);
}

void MultiplierText::Hide() {
    gameObject().SetActive(false);
}

void MultiplierText::Update() {
    if (pulseTime_ < 0.0f) return;
    // Unscaled time keeps the pulse at normal speed when game time is slowed or stopped.
    pulseTime_ += engine::Time::unscaledDeltaTime();
    const float t = std::min(1.0f, pulseTime_ / PULSE_SECONDS);
    // Half a sine wave: scale 1 at the start, 1.3 at 0.125 s and 1 again at 0.25 s. The clamp on t
    // makes the last frame end at 1.
    const float s = 1.0f + 0.3f * std::sin(t * engine::Mathf::PI);
    transform().localScale = engine::Vector3(s, s, 1.0f);
    if (t >= 1.0f) pulseTime_ = -1.0f;
}

}  // namespace sy
