#include "engine/anim/state_machine_behaviour.h"

#include <map>
#include <utility>

namespace engine {

namespace {

std::map<std::string, StateMachineBehaviourTypes::Factory, std::less<>>& Table() {
    static std::map<std::string, StateMachineBehaviourTypes::Factory, std::less<>> table;
    return table;
}

}  // namespace

void StateMachineBehaviourTypes::Add(std::string name, Factory f) {
    Table()[std::move(name)] = std::move(f);
}

bool StateMachineBehaviourTypes::Exists(std::string_view name) {
    return Table().find(name) != Table().end();
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviourTypes::Create(std::string_view name) {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : it->second();
}

}  // namespace engine
