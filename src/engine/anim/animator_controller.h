#pragma once
// AnimatorController: an animator's state machine as a data asset — parameters with defaults, states
// (each may play a clip), and the transitions between them.
//
//   {"type": "AnimatorController",
//    "parameters": [{"name": "Pulse", "type": "Bool", "default": false}, {"name": "Step", "type": "Trigger"},
//                   {"name": "Count", "type": "Int", "default": 0}, {"name": "Warn", "type": "Float"}],
//    "defaultState": "Idle",                                   // default: the first state
//    "states": [{"name": "Idle", "clip": "anim/idle" | {...an inline AnimationClip...}, "speed": 1,
//                "behaviours": [{"type": "SomeStateMachineBehaviour", ...}],
//                "transitions": [{"to": "Spin", "hasExitTime": false, "exitTime": 1, "duration": 0,
//                                 "conditions": [{"parameter": "Step", "mode": "If"}]}]}],
//    "anyStateTransitions": [{"to": "Hidden", "canTransitionToSelf": false, "conditions": [...]}]}
//
// Condition modes: "If" / "IfNot" (bool or trigger), "Greater" / "Less" (int or float, against
// "threshold"), "Equals" / "NotEqual" (int). `exitTime` is in normalised state time; `duration` is the
// crossfade in seconds. A transition needs a condition or an exit time.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/assets/data_asset.h"

namespace engine {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
    std::string name;
    int nameHash = 0;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    int parameter = -1;  // index into the controller's parameters
    float threshold = 0.0f;
};

struct AnimatorStateTransition {
    int destination = -1;  // state index
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.0f;
    bool canTransitionToSelf = false;  // any-state transitions only
    std::vector<AnimatorCondition> conditions;
};

struct AnimatorControllerState {
    std::string name;
    int nameHash = 0;
    std::shared_ptr<const AnimationClip> clip;  // may be none: the state then lasts one second
    float speed = 1.0f;
    std::vector<AnimatorStateTransition> transitions;
    std::vector<nlohmann::json> behaviours;  // each {"type": ..., fields}; instanced per animator
};

class AnimatorController : public DataAsset {
  public:
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerState> states;
    std::vector<AnimatorStateTransition> anyStateTransitions;
    int defaultState = 0;

    void Read(const FieldReader& r) override;

    int FindParameter(int nameHash) const;
    int FindState(int nameHash) const;
};

}  // namespace engine
