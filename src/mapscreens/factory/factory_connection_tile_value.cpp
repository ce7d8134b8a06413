/*
 * Sets a tier cell's bar, tick and colours from one fill share and runs the new key's feedback.
 * LoadInitialData stores the share that UpdateColours reads, and the routine it starts later sets
 * rocking, which hands the motion over to Update.
 */
#include "mapscreens/factory/factory_connection_tile_value.h"

#include <algorithm>
#include <cmath>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/time/time.h"
#include "engine/ui/graphics/image.h"
#include "mapscreens/effects/map_effect_context.h"
#include "worldmap/locations/map_tile_location.h"

namespace sy {
namespace {

void SetAlpha(engine::ui::Image* image, float alpha) {
    if (!image) return;
    engine::Color c = image->color();
    c.a = alpha;
    image->SetColor(c);
}

}  // namespace

void FactoryConnectionTileValue::LoadInitialData(MapTileLocation* newCity, float fill, bool isNewKey,
                                                 float delay, bool useCityColours) {
    city = newCity;
    useCityColoursForComplete = useCityColours;
    // A share taken over no tiles is not a number, and such a cell counts as empty.
    fill_ = std::isnan(fill) ? 0.0f : fill;
    if (isNewKey) feedback_ = engine::StartRoutine(*this, DelayedShowNewKeyFeedback(delay));
    if (engine::ui::Image* bar = progressBarImage.Get()) {
        bar->SetFillAmount(fill_);
        SetAlpha(bar, fill_ == 1.0f ? 0.0f : 1.0f);
    }
    SetAlpha(tickImage.Get(), fill_ >= 1.0f ? 1.0f : 0.0f);
    // Comes last because a full cell in city colours gets a whole new bar colour, replacing the
    // zero alpha set above.
    UpdateColours();
}

engine::Routine FactoryConnectionTileValue::DelayedShowNewKeyFeedback(float delay) {
    if (delay > 0.0f) co_await engine::WaitSeconds{delay};
    if (engine::GameObject* s = sparkles.Get()) s->SetActive(true);
    sparkled_ = true;
    rocking = true;
    // Even without a delay the routine lasts beyond the frame it starts in, so the handle is
    // cleared only after LoadInitialData has stored it.
    co_await engine::NextFrame{};
    feedback_ = {};
}

void FactoryConnectionTileValue::UpdateColours() {
    engine::ui::Image* bg = completeBgImage.Get();
    if (useCityColoursForComplete && fill_ >= 1.0f) {
        if (bg) bg->SetEnabled(false);
        if (engine::ui::Image* bar = progressBarImage.Get())
            bar->SetColor(MapEffectContext::PrimaryColour(city.Get()));
    } else if (useCityColoursForComplete) {
        if (bg) bg->SetColor(fillBgColour);
    } else if (bg) {
        bg->SetColor(fill_ >= 1.0f ? completeBgColour : fillBgColour);
    }
}

void FactoryConnectionTileValue::Update() {
    if (!rocking) return;
    // A gentle rock about the cell's centre, easing out over a second and a half.
    rockTime_ += engine::Time::deltaTime();
    // At 0.75 s the fade is 0.5 and the swing at most 6; at 1.5 s it is 0, so the cell ends
    // unrotated.
    const float fade = std::max(0.0f, 1.0f - rockTime_ / 1.5f);
    const float angle = 12.0f * fade * std::sin(rockTime_ * 14.0f);
    transform().localRotation = engine::Euler(0.0f, 0.0f, angle);
    if (fade <= 0.0f) rocking = false;
}

void FactoryConnectionTileValue::OnDestroy() {
    if (feedback_.IsSet()) engine::StopRoutine(feedback_);
}

}  // namespace sy
