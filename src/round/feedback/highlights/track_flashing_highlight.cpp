#include "round/feedback/highlights/track_flashing_highlight.h"

#include <algorithm>
#include <cmath>

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/time/time.h"

namespace sy {

void TrackFlashingHighlight::SetRenderer(engine::Renderer* renderer) {
    renderer_ = renderer;
}

engine::Material* TrackFlashingHighlight::material() const {
    engine::Renderer* r = renderer_.Get();
    return r ? r->sharedMaterial().get() : nullptr;
}

void TrackFlashingHighlight::Reset() {
    running_ = false;
    elapsed_ = 0.0f;
    engine::Renderer* r = renderer_.Get();
    if (!r) return;
    r->SetEnabled(true);
    engine::Material* m = material();
    if (!m) {
        engine::Log::Error("Material is null ({0})", r->gameObject().name);
        return;
    }
    engine::Color c = defaultColor;
    c.a = defaultAlpha;
    m->SetColor(colorProperty, c);
}

void TrackFlashingHighlight::Flash(FlashType type) {
    Reset();
    engine::Material* m = material();
    if (!m) return;
    // The renderer gets a material of its own, so one strip's flash leaves the others alone.
    engine::Renderer* r = renderer_.Get();
    auto own = std::make_shared<engine::Material>(*m);
    r->SetSharedMaterial(own);
    type_ = type;
    running_ = true;
    elapsed_ = 0.0f;
    own->SetColor(colorProperty, ColourAt(0.0f));
}

engine::Color TrackFlashingHighlight::ColourAt(float t) const {
    const TrackFlashData& d =
        type_ == FlashType::CorrectTrack ? correctDestinationData : incorrectDestinationData;
    const int reps = std::max(1, d.repetitions);
    // The calm fade takes the whole length for each iteration; the saw-tooth shares it out.
    const float period = type_ == FlashType::CorrectTrack ? d.totalLength : d.totalLength / reps;
    float local = t - d.delay;
    if (local < 0.0f) return {1.0f, 1.0f, 1.0f, 1.0f};
    if (period <= 0.0f || local >= period * reps) return {1.0f, 1.0f, 1.0f, 0.0f};
    local = std::fmod(local, period) / period;
    return {1.0f, 1.0f, 1.0f, 1.0f - local};
}

void TrackFlashingHighlight::Update() {
    if (!running_) return;
    elapsed_ += engine::Time::deltaTime();
    engine::Material* m = material();
    if (!m) {
        running_ = false;
        return;
    }
    m->SetColor(colorProperty, ColourAt(elapsed_));
    const TrackFlashData& d =
        type_ == FlashType::CorrectTrack ? correctDestinationData : incorrectDestinationData;
    const float end = d.delay + (type_ == FlashType::CorrectTrack ? d.totalLength * std::max(1, d.repetitions)
                                                                  : d.totalLength);
    if (elapsed_ < end) return;
    // Faded out: the strip stays hidden until the next reset shows it again.
    running_ = false;
    if (engine::Renderer* r = renderer_.Get()) r->SetEnabled(false);
}

}  // namespace sy
