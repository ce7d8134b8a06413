/*
 * Routes both kinds of draw through one template, Draw, which decides between the generator's
 * running state and the saved seed.
 */
#include "playerdata/player_random.h"

#include "playerdata/player_progression.h"
#include "playerdata/records/progress_records.h"

namespace sy {

PlayerRandom::PlayerRandom() : generator_(SimpleRNG::GetInt()) {}
// The seed given here is replaced at the first draw, when Draw rebuilds the generator for the key.
PlayerRandom::PlayerRandom(std::string key) : seedKey_(std::move(key)), generator_(SimpleRNG::GetInt()) {}

template <typename F>
auto PlayerRandom::Draw(F&& draw) {
    if (!seedKey_) return draw(generator_);
    PlayerProgression* owner = PlayerProgression::IsLoaded() ? PlayerProgression::instance() : nullptr;
    // Without a loaded save the seed is 0 and none is stored, so each draw starts again from the
    // same state.
    generator_ = SeededRandom(owner ? owner->GetSeed(*seedKey_, 0) : 0);
    // The value is taken before the next seed; swapping the two would change both for the same
    // saved seed.
    auto value = draw(generator_);
    // The next seed: every 32-bit int but the largest, from the same generator.
    const std::int32_t next = generator_.Next(INT32_MIN, INT32_MAX);
    if (owner) owner->SetSeed(*seedKey_, next);
    return value;
}

int PlayerRandom::Next(int maxExclusive) {
    return Draw([&](SeededRandom& g) { return g.Next(maxExclusive); });
}

double PlayerRandom::NextDouble() {
    return Draw([](SeededRandom& g) { return g.NextDouble(); });
}

PlayerRandom& PlayerRandom::GenericGenerator() {
    static PlayerRandom generator;
    return generator;
}
PlayerRandom& PlayerRandom::GachaBagGenerator() {
    static PlayerRandom generator(RandomSeeds::Keys::GachaBag);
    return generator;
}
PlayerRandom& PlayerRandom::GachaTileGenerator() {
    static PlayerRandom generator(RandomSeeds::Keys::GachaTile);
    return generator;
}

}  // namespace sy
