#include "engine/ui/layout/layout_rebuilder.h"

#include <vector>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/layout/layout_interfaces.h"

namespace engine::ui {

namespace {

struct Node {
    std::vector<ILayoutElement*> elements;
    std::vector<ILayoutController*> selfControllers;
    std::vector<ILayoutController*> groups;
};

bool Enabled(const Component& c) {
    const auto* b = dynamic_cast<const Behaviour*>(&c);
    return !b || b->enabled();
}

/// The objects with layout parts, parents before children.
void Collect(GameObject& go, std::vector<Node>& out) {
    if (!go.activeInHierarchy()) return;
    Node n;
    for (const auto& c : go.components()) {
        if (c->IsMarkedForDestroy() || !Enabled(*c)) continue;
        if (auto* e = dynamic_cast<ILayoutElement*>(c.get())) n.elements.push_back(e);
        if (auto* s = dynamic_cast<ILayoutSelfController*>(c.get())) {
            n.selfControllers.push_back(s);
        } else if (auto* g = dynamic_cast<ILayoutController*>(c.get())) {
            n.groups.push_back(g);
        }
    }
    if (!n.elements.empty() || !n.selfControllers.empty() || !n.groups.empty()) out.push_back(std::move(n));
    for (Transform* child : go.transform().children())
        Collect(child->gameObject(), out);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    thread_local std::vector<Node> nodes;
    nodes.clear();
    Collect(root.gameObject(), nodes);
    if (nodes.empty()) return;
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        for (ILayoutElement* e : it->elements)
            e->CalculateLayoutInputHorizontal();
    }
    for (Node& n : nodes) {
        for (ILayoutController* c : n.selfControllers)
            c->SetLayoutHorizontal();
        for (ILayoutController* c : n.groups)
            c->SetLayoutHorizontal();
    }
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        for (ILayoutElement* e : it->elements)
            e->CalculateLayoutInputVertical();
    }
    for (Node& n : nodes) {
        for (ILayoutController* c : n.selfControllers)
            c->SetLayoutVertical();
        for (ILayoutController* c : n.groups)
            c->SetLayoutVertical();
    }
}

}  // namespace engine::ui
