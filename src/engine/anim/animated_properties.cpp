/*
 * Turns a property name and a sampled number into a write on a game object. Names of transform
 * axes are parsed directly; other names are looked up in a table that registration fills, keyed by
 * the full name. Transform names are tried first, so a component field registered under one would
 * never be reached.
 */
#include "engine/anim/animated_properties.h"

#include <map>
#include <utility>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"

namespace engine {

namespace {

struct Binding {
    std::type_index type;
    AnimatedProperties::Setter setter;
    AnimatedProperties::Getter getter;
};

std::map<std::string, std::vector<Binding>, std::less<>>& BindingTable() {
    // Created on first use, so registrations run by static initialisers in other source files find
    // it ready whatever their order. The transparent comparison lets a string_view be looked up
    // without making a string.
    static std::map<std::string, std::vector<Binding>, std::less<>> table;
    return table;
}

enum class TransformProperty { None, Position, Scale, Euler };

/// Splits "localPosition.x" into the transform property and the axis index.
TransformProperty ParseTransformProperty(std::string_view property, int& axis) {
    const auto dot = property.rfind('.');
    // Exactly one character must follow the last dot: in "localScale.y" the dot is at 10 and the
    // size is 12.
    if (dot == std::string_view::npos || dot + 2 != property.size()) return TransformProperty::None;
    const char a = property[dot + 1];
    if (a < 'x' || a > 'z') return TransformProperty::None;
    // Maps x, y, z to 0, 1, 2. It is set before the head is checked, so it means something only
    // when the result is not None.
    axis = a - 'x';
    const std::string_view head = property.substr(0, dot);
    if (head == "localPosition") return TransformProperty::Position;
    if (head == "localScale") return TransformProperty::Scale;
    if (head == "localEulerAngles") return TransformProperty::Euler;
    return TransformProperty::None;
}

float Blend(float from, float to, float weight) {
    // Full weight returns the target itself, free of rounding. From 2 to 10 at weight 0.25 gives
    // 4.
    return weight >= 1.0f ? to : from + (to - from) * weight;
}

}  // namespace

void AnimatedProperties::Add(std::string key, std::type_index type, Setter s, Getter g) {
    // A field registered again replaces its binding: applied twice, every key of it would blend twice.
    std::vector<Binding>& bindings = BindingTable()[std::move(key)];
    for (Binding& b : bindings)
        if (b.type == type) {
            b = Binding{type, std::move(s), std::move(g)};
            return;
        }
    bindings.push_back(Binding{type, std::move(s), std::move(g)});
}

bool AnimatedProperties::IsKnown(std::string_view property) {
    int axis = 0;
    return ParseTransformProperty(property, axis) != TransformProperty::None ||
           BindingTable().count(property) > 0;
}

bool AnimatedProperties::Apply(GameObject& target, std::string_view property, float value, float weight) {
    int axis = 0;
    switch (ParseTransformProperty(property, axis)) {
        case TransformProperty::Position: {
            float& v = target.transform().localPosition[axis];
            v = Blend(v, value, weight);
            return true;
        }
        case TransformProperty::Scale: {
            float& v = target.transform().localScale[axis];
            v = Blend(v, value, weight);
            return true;
        }
        case TransformProperty::Euler: {
            // The angles are read, changed on one axis and set back as a whole.
            Vector3 e = target.transform().localEulerAngles();
            e[axis] = Blend(e[axis], value, weight);
            target.transform().SetLocalEulerAngles(e);
            return true;
        }
        case TransformProperty::None:
            break;
    }
    auto it = BindingTable().find(property);
    if (it == BindingTable().end()) return false;
    bool applied = false;
    for (const auto& c : target.components()) {
        if (c->IsMarkedForDestroy()) continue;
        // Matches the exact runtime type, so a binding for a base class does not reach derived
        // components.
        const std::type_index type(typeid(*c));
        for (const Binding& b : it->second) {
            if (b.type != type) continue;
            // Without a getter the blend starts at the value itself, so the field takes it in full
            // at any weight.
            const float from = b.getter && weight < 1.0f ? b.getter(*c) : value;
            b.setter(*c, Blend(from, value, weight));
            applied = true;
        }
    }
    return applied;
}

}  // namespace engine
