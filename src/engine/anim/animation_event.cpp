/*
 * Keeps a table from event names to typed handlers and calls the matching ones on an object's
 * components. Registration fills it through Add; Send looks a name up when a clip's event falls
 * due.
 */
#include "engine/anim/animation_event.h"

#include <map>
#include <utility>
#include <vector>

#include "engine/log/log.h"
#include "engine/object/game_object.h"

namespace engine {

namespace {

struct Receiver {
    std::type_index type;
    AnimationEventReceivers::Handler handler;
};

std::map<std::string, std::vector<Receiver>, std::less<>>& ReceiverTable() {
    // Built on first use, so registrations made during static initialisation can add to it
    // whatever order the source files are initialised in.
    static std::map<std::string, std::vector<Receiver>, std::less<>> table;
    return table;
}

}  // namespace

void AnimationEventReceivers::Add(std::string functionName, std::type_index type, Handler h) {
    ReceiverTable()[std::move(functionName)].push_back(Receiver{type, std::move(h)});
}

int AnimationEventReceivers::Send(GameObject& target, const AnimationEvent& e) {
    auto it = ReceiverTable().find(e.functionName);
    int called = 0;
    if (it != ReceiverTable().end()) {
        // Copy the list of components: a receiver may add or destroy components.
        std::vector<Component*> components;
        for (const auto& c : target.components())
            components.push_back(c.get());
        for (Component* c : components) {
            if (c->IsMarkedForDestroy()) continue;
            // The match is on the exact type, so a component derived from a registered type is not
            // called. A type registered twice under one name is called, and counted, twice.
            const std::type_index type(typeid(*c));
            for (const Receiver& r : it->second) {
                if (r.type == type) {
                    r.handler(*c, e);
                    ++called;
                }
            }
        }
    }
    if (called == 0) {
        Log::Warning(&target, "AnimationEvent '{0}' on '{1}' has no receiver", e.functionName, target.name);
    }
    return called;
}

}  // namespace engine
