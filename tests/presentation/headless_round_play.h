#pragma once
// Plays a shipped level in a headless round on the running engine, with a recording of touches replayed
// into it when one is given; returns the round's summary line (empty when it did not end in 200 s). A
// per-frame hook may act on the round as it plays; a hook called once the round is built (before its first
// frame) may subscribe to its events.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/engine.h"
#include "engine/object/game_object.h"
#include "round/assembly/round_context.h"
#include "round/input/touch_playback.h"
#include "round/input/touch_recorder.h"
#include "round/level/headless_round.h"

namespace testing_support {

inline std::string PlayHeadlessRound(engine::Engine& engine, const std::string& level,
                                     const std::filesystem::path& recording = {},
                                     const std::function<void()>& eachFrame = nullptr,
                                     const std::function<void(sy::RoundContext&)>& built = nullptr) {
    std::string line;
    sy::HeadlessRound& runner = sy::HeadlessRound::Build(level, [&](const std::string& l) { line = l; });
    if (built) built(sy::RoundContext::On(runner.gameObject()));
    if (!recording.empty()) {
        auto sequence = sy::RecordedTouchSequence::LoadFile(recording);
        EXPECT_NE(sequence, nullptr) << recording;
        engine::GameObject& go = engine::GameObject::Create("TouchPlayback", &runner.transform());
        go.SetActive(false);
        go.AddComponent<sy::TouchPlayback>().touchSequence = std::move(sequence);
        go.SetActive(true);
    }
    for (int frame = 0; frame < 60 * 200 && line.empty(); ++frame) {
        engine.Frame(1.0 / 60.0);
        if (eachFrame) eachFrame();
    }
    return line;
}

}  // namespace testing_support
