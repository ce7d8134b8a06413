/*
 * Builds an animator's state machine from a JSON description, turning names into list positions so
 * that transitions and conditions refer to their targets by index. Read works in a fixed order:
 * parameters, state names, the details of each state, then the any-state transitions and the
 * default state. The two hash lookups serve both to refuse duplicates while the lists fill and to
 * resolve references afterwards. Bad input goes to Fail on the reader of the offending entry, and
 * the code after such a call relies on it not returning.
 */
#include "engine/anim/animator_controller.h"

#include "engine/anim/name_hash.h"
#include "engine/anim/state_machine_behaviour.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"

namespace engine {

SY_REGISTER_DATA_ASSET(AnimatorController);

namespace {

AnimatorControllerParameterType ReadParameterType(const FieldReader& r) {
    const std::string t = r.Get<std::string>("type");
    // The match is exact and case-sensitive, so "float" is refused.
    if (t == "Float") return AnimatorControllerParameterType::Float;
    if (t == "Int") return AnimatorControllerParameterType::Int;
    if (t == "Bool") return AnimatorControllerParameterType::Bool;
    if (t == "Trigger") return AnimatorControllerParameterType::Trigger;
    r.Fail("type", "expected \"Float\", \"Int\", \"Bool\" or \"Trigger\", got \"" + t + "\"");
}

AnimatorConditionMode ReadConditionMode(const FieldReader& r) {
    const std::string m = r.Get<std::string>("mode");
    if (m == "If") return AnimatorConditionMode::If;
    if (m == "IfNot") return AnimatorConditionMode::IfNot;
    if (m == "Greater") return AnimatorConditionMode::Greater;
    if (m == "Less") return AnimatorConditionMode::Less;
    if (m == "Equals") return AnimatorConditionMode::Equals;
    if (m == "NotEqual") return AnimatorConditionMode::NotEqual;
    r.Fail("mode", "expected \"If\", \"IfNot\", \"Greater\", \"Less\", \"Equals\" or \"NotEqual\", got \"" +
                       m + "\"");
}

/// Whether a condition of `mode` can test a parameter of `type`.
bool ModeFits(AnimatorConditionMode mode, AnimatorControllerParameterType type) {
    using M = AnimatorConditionMode;
    using T = AnimatorControllerParameterType;
    switch (mode) {
        case M::If:
        case M::IfNot:
            return type == T::Bool || type == T::Trigger;
        case M::Greater:
        case M::Less:
            return type == T::Int || type == T::Float;
        // Equality is for Int only: a Float parameter with "Equals" is refused, while "Greater" on
        // it passes.
        case M::Equals:
        case M::NotEqual:
            return type == T::Int;
    }
    return false;
}

}  // namespace

// Linear search that returns the position in the list, or -1 when no entry has the hash.
// Conditions store this position, so reordering the parameters after Read would break them.
int AnimatorController::FindParameter(int nameHash) const {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].nameHash == nameHash) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindState(int nameHash) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].nameHash == nameHash) return static_cast<int>(i);
    }
    return -1;
}

void AnimatorController::Read(const FieldReader& r) {
    parameters.clear();
    for (const FieldReader& p : r.Array("parameters")) {
        AnimatorControllerParameter param;
        param.name = p.Get<std::string>("name");
        param.nameHash = NameHash(param.name);
        // Checked before the push, so the entry cannot match itself. The comparison is by hash:
        // two different names with the same hash are refused too, which keeps every later lookup
        // unambiguous.
        if (FindParameter(param.nameHash) >= 0) p.Fail("name", "duplicate parameter '" + param.name + "'");
        param.type = ReadParameterType(p);
        // Just the default that belongs to the type is read; the others keep their zero values. A
        // Trigger reads no default at all.
        switch (param.type) {
            case AnimatorControllerParameterType::Float:
                param.defaultFloat = p.Get<float>("default", 0.0f);
                break;
            case AnimatorControllerParameterType::Int:
                param.defaultInt = p.Get<int>("default", 0);
                break;
            case AnimatorControllerParameterType::Bool:
                param.defaultBool = p.Get<bool>("default", false);
                break;
            case AnimatorControllerParameterType::Trigger:
                break;
        }
        parameters.push_back(std::move(param));
    }

    // Names first, so transitions may point at states listed later.
    states.clear();
    // Kept in a vector because the states are walked twice; stateReaders[i] and states[i] describe
    // the same state.
    const std::vector<FieldReader> stateReaders = r.Array("states");
    // The default state falls back to index 0, which needs a first state to exist.
    if (stateReaders.empty()) r.Fail("states", "a controller needs at least one state");
    for (const FieldReader& s : stateReaders) {
        AnimatorControllerState state;
        state.name = s.Get<std::string>("name");
        state.nameHash = NameHash(state.name);
        if (FindState(state.nameHash) >= 0) s.Fail("name", "duplicate state '" + state.name + "'");
        states.push_back(std::move(state));
    }

    // Needs the parameters and all state names in place. With states Idle and Spin, "to": "Spin"
    // gives destination 1.
    auto readTransition = [&](const FieldReader& t, bool fromAnyState) {
        AnimatorStateTransition tr;
        const std::string to = t.Get<std::string>("to");
        tr.destination = FindState(NameHash(to));
        if (tr.destination < 0) t.Fail("to", "no state named '" + to + "'");
        tr.hasExitTime = t.Get<bool>("hasExitTime", false);
        tr.exitTime = t.Get<float>("exitTime", 1.0f);
        tr.duration = t.Get<float>("duration", 0.0f);
        if (tr.duration < 0.0f) t.Fail("duration", "must not be negative");
        // For a state's own transition the key is not read and the flag stays false.
        if (fromAnyState) tr.canTransitionToSelf = t.Get<bool>("canTransitionToSelf", false);
        for (const FieldReader& c : t.Array("conditions")) {
            AnimatorCondition cond;
            const std::string name = c.Get<std::string>("parameter");
            cond.parameter = FindParameter(NameHash(name));
            if (cond.parameter < 0) c.Fail("parameter", "no parameter named '" + name + "'");
            cond.mode = ReadConditionMode(c);
            // Indexing is valid here because a negative position has already failed above.
            if (!ModeFits(cond.mode, parameters[static_cast<std::size_t>(cond.parameter)].type)) {
                c.Fail("mode", "does not fit the type of parameter '" + name + "'");
            }
            // Read for every mode, and held as a float for Int parameters too. "Greater" without a
            // threshold compares with 0.
            cond.threshold = c.Get<float>("threshold", 0.0f);
            tr.conditions.push_back(cond);
        }
        if (tr.conditions.empty() && !tr.hasExitTime) {
            t.Fail("conditions", "a transition without an exit time needs at least one condition");
        }
        return tr;
    };

    // Second pass over the states. The list no longer grows, so the reference to states[i] stays
    // valid while its transitions are resolved.
    for (std::size_t i = 0; i < stateReaders.size(); ++i) {
        const FieldReader& s = stateReaders[i];
        AnimatorControllerState& state = states[i];
        state.speed = s.Get<float>("speed", 1.0f);
        if (s.Has("clip")) {
            const nlohmann::json& c = s.json().at("clip");
            // A string names a clip to load through Resources; any other value is read as an
            // inline clip.
            if (c.is_string()) {
                state.clip = Resources::Load<AnimationClip>(c.get<std::string>());
                if (!state.clip) s.Fail("clip", "clip '" + c.get<std::string>() + "' could not be loaded");
            } else {
                auto clip = std::make_shared<AnimationClip>();
                clip->Read(s.Child("clip"));
                clip->OnLoaded();
                // Set after Read, so the state's name replaces any name the inline data gave the
                // clip.
                clip->name = state.name;
                state.clip = std::move(clip);
            }
        }
        for (const FieldReader& b : s.Array("behaviours")) {
            const std::string type = b.Get<std::string>("type");
            // Checking the type now reports a bad name against its entry, instead of leaving it to
            // a null result from Create. Behaviour types must therefore be registered before a
            // controller is read.
            if (!StateMachineBehaviourTypes::Exists(type)) {
                b.Fail("type", "unknown state machine behaviour '" + type + "'");
            }
            state.behaviours.push_back(b.json());
        }
        for (const FieldReader& t : s.Array("transitions"))
            state.transitions.push_back(readTransition(t, false));
    }
    anyStateTransitions.clear();
    for (const FieldReader& t : r.Array("anyStateTransitions"))
        anyStateTransitions.push_back(readTransition(t, true));

    defaultState = 0;
    if (r.Has("defaultState")) {
        const std::string name = r.Get<std::string>("defaultState");
        defaultState = FindState(NameHash(name));
        if (defaultState < 0) r.Fail("defaultState", "no state named '" + name + "'");
    }
}

}  // namespace engine
