#pragma once
// A recording stand-in for the round's effect sounds, set on the round's context by the test.
#include <string>
#include <utility>
#include <vector>

#include "round/sounds/round_effect_sounds.h"

namespace extras_testing {

class RecordingEffectSounds : public sy::RoundEffectSounds {
  public:
    bool SFXActive() const override { return true; }
    void PlaySound(const std::string& sound, const std::string& variation) override {
        played.push_back(variation.empty() ? sound : sound + "/" + variation);
    }
    std::vector<std::string> Take() { return std::exchange(played, {}); }

    std::vector<std::string> played;
};

}  // namespace extras_testing
