/*
 * Maps type names to factories, so that behaviours named in data can be checked and created at run
 * time.
 */
#include "engine/anim/state_machine_behaviour.h"

#include <map>
#include <utility>

namespace engine {

namespace {

// The table is built on first use, so registrations from other files' static initialisers work in
// whatever order they run.
std::map<std::string, StateMachineBehaviourTypes::Factory, std::less<>>& BehaviourFactoryTable() {
    static std::map<std::string, StateMachineBehaviourTypes::Factory, std::less<>> table;
    return table;
}

}  // namespace

void StateMachineBehaviourTypes::Add(std::string name, Factory f) {
    BehaviourFactoryTable()[std::move(name)] = std::move(f);
}

bool StateMachineBehaviourTypes::Exists(std::string_view name) {
    return BehaviourFactoryTable().find(name) != BehaviourFactoryTable().end();
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviourTypes::Create(std::string_view name) {
    auto it = BehaviourFactoryTable().find(name);
    return it == BehaviourFactoryTable().end() ? nullptr : it->second();
}

}  // namespace engine
