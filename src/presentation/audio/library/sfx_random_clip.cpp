/*
 * Gathers clips from the sound bank when the component is read, then plays a random one through
 * the inherited pool. With no clips, the play calls do nothing. A delayed play waits in a routine
 * and picks its clip when the wait ends.
 */
#include "presentation/audio/library/sfx_random_clip.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/audio/sound_bank.h"

namespace sy {

SY_REGISTER_COMPONENT(SFXRandomClip);

void SFXRandomClip::Read(const engine::FieldReader& r) {
    SFXPooled::Read(r);
    const auto groups = r.Get<std::vector<std::string>>("clips", {});
    if (groups.empty()) return;
    auto bank = engine::Resources::Load<engine::SoundBank>(BANK);
    if (!bank) r.Fail("clips", std::string("no sound bank at ") + BANK);
    for (const std::string& name : groups) {
        const engine::SoundGroupData* g = bank->FindGroup(name);
        if (!g) r.Fail("clips", "'" + name + "' is not a group of the sound bank");
        // Groups are flattened into one list, so the odds go by variation: groups of 3 and 1 are
        // heard 75% and 25% of the time.
        clips.insert(clips.end(), g->variations.begin(), g->variations.end());
    }
}

std::shared_ptr<const engine::AudioClip> SFXRandomClip::PickRandomClip() {
    if (clips.empty()) return nullptr;
    // Both bounds are inclusive. The empty test above is needed because size 0 minus 1 would wrap
    // around.
    return clips[std::uniform_int_distribution<std::size_t>(0, clips.size() - 1)(random_)];
}

void SFXRandomClip::Play(float pitch) {
    if (auto clip = PickRandomClip()) PlayClipWithPitch(std::move(clip), pitch);
}

void SFXRandomClip::PlayCurrentPitch(float) {
    if (auto clip = PickRandomClip()) PlayClip(std::move(clip));
}

void SFXRandomClip::PlayWithDelay(float seconds) {
    if (seconds <= 0.0f) return Play(1.0f);
    engine::StartRoutine(*this, Delayed(seconds));
}

engine::Routine SFXRandomClip::Delayed(float seconds) {
    co_await engine::WaitSeconds{seconds};
    Play(1.0f);
}

}  // namespace sy
