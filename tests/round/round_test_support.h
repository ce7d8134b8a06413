#pragma once
// Shared pieces of the round tests: a running engine with a state manager, and a recorder of state events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/game_object.h"
#include "round/states/game_state_manager.h"
#include "support/engine_fixture.h"

namespace round_test {

using GameState = sy::GameStateManager::GameState;
using EventToSubscribe = sy::GameStateManager::EventToSubscribe;

/// An engine with a GameStateManager on its own object; Begin() runs the frames up to [PreGame].
class RoundTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject& go = engine::GameObject::Create("GameStateManager");
        manager = &go.AddComponent<sy::GameStateManager>();
    }
    void TearDown() override {
        manager = nullptr;
        EngineTest::TearDown();
    }
    /// Two frames: the manager starts, then builds its stack with PreGame.
    void Begin() { eng().RunFrames(2); }
    /// Requests a change and runs the frame that applies it.
    void Apply() { eng().Frame(1.0 / 60); }

    sy::GameStateManager& gsm() { return *manager; }
    std::vector<GameState> Stack() const {
        std::vector<GameState> out;
        if (!manager->FSM()) return out;
        const std::string text = manager->FSM()->BuildStateStackString();
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t end = text.find("->", start);
            const std::string name = text.substr(start, end - start);
            for (GameState s : sy::GameStateManager::GameStateList)
                if (name == sy::GameStateManager::Name(s)) out.push_back(s);
            start = end + 2;
        }
        return out;
    }

    sy::GameStateManager* manager = nullptr;
};

/// Records "State.Event" for every event of the states it is told to watch.
class EventRecorder {
  public:
    void Watch(GameState state) {
        using E = EventToSubscribe;
        for (E e : {E::EventEnter, E::EventUpdate, E::EventLateUpdate, E::EventExit, E::EventGainedFocus,
                    E::EventLostFocus, E::EventUnfocusedUpdate}) {
            const std::string label = std::string(sy::GameStateManager::Name(state)) + "." + Label(e);
            sy::GameStateManager::SubscribeToEvent(
                state, e, sy::StateAction(this, [this, label] { calls.push_back(label); }));
        }
    }
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
    std::vector<std::string> calls;

  private:
    static const char* Label(EventToSubscribe e) {
        switch (e) {
            case EventToSubscribe::EventEnter:
                return "Enter";
            case EventToSubscribe::EventUpdate:
                return "Update";
            case EventToSubscribe::EventLateUpdate:
                return "LateUpdate";
            case EventToSubscribe::EventExit:
                return "Exit";
            case EventToSubscribe::EventGainedFocus:
                return "GainedFocus";
            case EventToSubscribe::EventLostFocus:
                return "LostFocus";
            case EventToSubscribe::EventUnfocusedUpdate:
                return "UnfocusedUpdate";
        }
        return "?";
    }
};

}  // namespace round_test
