/*
 * Animates the colour of one highlight strip through its renderer's material. Flash resets the
 * strip, gives it a private material and starts the clock; Update then writes ColourAt for the
 * elapsed time until the flash has run out and hides the renderer. Timings come from data set by
 * the owner, else from resources, else from built-in values. SetRenderer must come before
 * Initialize, which ends in a Reset that writes to the renderer's material.
 */
#include "round/feedback/highlights/track_flashing_highlight.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/field_reader.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/render/assets/material.h"
#include "engine/render/drawing/renderer.h"
#include "engine/time/time.h"

namespace sy {

SY_REGISTER_DATA_ASSET(TrackFlashData);

namespace {

// The built-in timings, for a game without the authored ones: a calm fade, a quick triple saw-tooth.
const TrackFlashData& BuiltInFlash(TrackFlashingHighlight::FlashType type) {
    static const TrackFlashData correct{0.6f, 0.0f, 1, engine::EaseType::QuadOut};
    static const TrackFlashData incorrect{0.9f, 0.0f, 3, engine::EaseType::Linear};
    return type == TrackFlashingHighlight::FlashType::CorrectTrack ? correct : incorrect;
}

std::shared_ptr<const TrackFlashData> LoadFlashData(const char* path) {
    // Checking first makes an absent asset an ordinary case: Data then falls back to the built-in
    // timing.
    if (!engine::Resources::Exists(path)) return nullptr;
    return engine::Resources::Load<TrackFlashData>(path);
}

}  // namespace

void TrackFlashData::Read(const engine::FieldReader& r) {
    const auto seconds = [&](const char* key, float& out) {
        // The current value doubles as the default, so a missing field changes nothing, and a NaN
        // fails the comparison and is rejected like a negative number.
        const float v = r.Get<float>(key, out);
        if (v >= 0.0f) {
            out = v;
        } else {
            engine::Log::Error("{0}: field {1}: seconds must be 0 or more; {2} is kept", r.file(),
                               r.FieldPath(key), out);
        }
    };
    seconds("totalLength", totalLength);
    seconds("delay", delay);
    const int reps = r.Get<int>("repetitions", repetitions);
    if (reps >= 1) {
        repetitions = reps;
    } else {
        engine::Log::Error("{0}: field {1}: at least one repetition; {2} is kept", r.file(),
                           r.FieldPath("repetitions"), repetitions);
    }
    if (r.Has("ease")) {
        const std::string name = r.Get<std::string>("ease");
        bool found = false;
        for (int i = 0; i < engine::EASE_TYPE_COUNT && !found; ++i)
            if (engine::EaseTypeName(engine::EaseTypeFromInt(i)) == name) {
                ease = engine::EaseTypeFromInt(i);
                found = true;
            }
        if (!found)
            engine::Log::Error("{0}: field {1}: unknown ease '{2}'; {3} is kept", r.file(),
                               r.FieldPath("ease"), name, engine::EaseTypeName(ease));
    }
}

void TrackFlashingHighlight::Initialize() {
    // Timings the owner has already set are kept.
    if (!correctDestinationData) correctDestinationData = LoadFlashData(TrackFlashData::CORRECT_RESOURCE);
    if (!incorrectDestinationData)
        incorrectDestinationData = LoadFlashData(TrackFlashData::INCORRECT_RESOURCE);
    Reset();
}

const TrackFlashData& TrackFlashingHighlight::Data(FlashType type) const {
    const std::shared_ptr<const TrackFlashData>& set =
        type == FlashType::CorrectTrack ? correctDestinationData : incorrectDestinationData;
    return set ? *set : BuiltInFlash(type);
}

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
    // Needed because a finished flash leaves the renderer disabled. It comes before the material
    // check, so a strip without a material is made visible too.
    r->SetEnabled(true);
    engine::Material* m = material();
    if (!m) {
        engine::Log::Error("Material is null ({0})", r->gameObject().name);
        return;
    }
    engine::Color c = defaultColor;
    // defaultAlpha overrides the alpha inside defaultColor. SetDefaultColor keeps the two equal,
    // but the fields can also be set separately.
    c.a = defaultAlpha;
    m->SetColor(colorProperty, c);
}

void TrackFlashingHighlight::Flash(FlashType type) {
    // Stops a flash already under way, so a second call starts over instead of continuing the old
    // clock. If there is no material to colour, the strip stays in this reset state.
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
    // Shows the first colour at once rather than leaving the default colour up until the next
    // Update.
    own->SetColor(colorProperty, ColourAt(0.0f));
}

engine::Color TrackFlashingHighlight::ColourAt(float t) const {
    const TrackFlashData& d = Data(type_);
    const int reps = std::max(1, d.repetitions);
    // The calm fade takes the whole length for each iteration; the saw-tooth shares it out.
    const float period = type_ == FlashType::CorrectTrack ? d.totalLength : d.totalLength / reps;
    float local = t - d.delay;
    if (local < 0.0f) return {1.0f, 1.0f, 1.0f, 1.0f};
    // Past the last iteration the remainder would wrap to 0 and flash opaque again, so the end is
    // held transparent. The test also keeps a zero length out of the division.
    if (period <= 0.0f || local >= period * reps) return {1.0f, 1.0f, 1.0f, 0.0f};
    local = std::fmod(local, period) / period;
    return {1.0f, 1.0f, 1.0f, 1.0f - engine::Ease(d.ease, local)};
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
    const TrackFlashData& d = Data(type_);
    // Must agree with the period in ColourAt. For a length of 1 s, a delay of 0.2 s and 2
    // repetitions, the calm fade ends at 2.2 s and the saw-tooth at 1.2 s.
    const float end = d.delay + (type_ == FlashType::CorrectTrack ? d.totalLength * std::max(1, d.repetitions)
                                                                  : d.totalLength);
    if (elapsed_ < end) return;
    // Faded out: the strip stays hidden until the next reset shows it again.
    running_ = false;
    if (engine::Renderer* r = renderer_.Get()) r->SetEnabled(false);
}

}  // namespace sy
