#include "engine/ui/layout/layout_rebuilder.h"

#include <vector>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/core/ui_parts.h"
#include "engine/ui/layout/layout_interfaces.h"

namespace engine::ui {

namespace {

struct Node {
    std::vector<ILayoutElement*> elements;
    std::vector<ILayoutController*> selfControllers;
    std::vector<ILayoutController*> groups;
};

/// The objects with layout parts, parents before children.
void Collect(GameObject& go, std::vector<Node>& out) {
    if (!go.activeInHierarchy()) return;
    const UiParts& parts = UiParts::Of(go);
    if (!parts.elements.empty() || !parts.selfControllers.empty() || !parts.groups.empty()) {
        Node n;
        for (const auto& e : parts.elements)
            if (e.live()) n.elements.push_back(e.part);
        for (const auto& s : parts.selfControllers)
            if (s.live()) n.selfControllers.push_back(s.part);
        for (const auto& g : parts.groups)
            if (g.live()) n.groups.push_back(g.part);
        if (!n.elements.empty() || !n.selfControllers.empty() || !n.groups.empty())
            out.push_back(std::move(n));
    }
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
