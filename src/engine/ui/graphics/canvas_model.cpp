/*
 * Keeps a list of the enabled models and marks the renderers below each one as canvas-drawn.
 * OnEnable sets up the list entry and the marks, OnDisable takes both back, and Submit adds the
 * draws when asked.
 */
#include "engine/ui/graphics/canvas_model.h"

#include <algorithm>

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/drawing/canvas_drawn_renderers.h"
#include "engine/render/drawing/renderer.h"
#include "engine/ui/core/canvas.h"

namespace engine::ui {

SY_REGISTER_COMPONENT(CanvasModel);

namespace {
std::vector<CanvasModel*>& EnabledCanvasModels() {
    static std::vector<CanvasModel*> models;
    return models;
}
}  // namespace

// The list holds raw pointers, so no entry may outlive its model, even if OnDisable did not run
// first.
CanvasModel::~CanvasModel() {
    std::erase(EnabledCanvasModels(), this);
}

const std::vector<CanvasModel*>& CanvasModel::enabledModels() {
    return EnabledCanvasModels();
}

Canvas* CanvasModel::drawingCanvas() const {
    for (const Transform* t = &transform(); t; t = t->parent()) {
        auto* c = t->gameObject().GetComponent<Canvas>();
        // A nested canvas without its own sorting is passed over, and the search goes on upwards.
        if (c && c->isActiveAndEnabled() && (c->isRootCanvas() || c->overrideSorting)) return c;
    }
    return nullptr;
}

void CanvasModel::Claim(bool on) {
    for (Renderer* r : gameObject().GetComponentsInChildren<Renderer>(true))
        canvas_drawn::Mark(*r, on);
}

void CanvasModel::Submit(DrawList& list) {
    for (Renderer* r : gameObject().GetComponentsInChildren<Renderer>(false)) {
        canvas_drawn::Mark(*r, true);
        if (r->isActiveAndEnabled() && !r->IsMarkedForDestroy()) r->Submit(list);
    }
}

void CanvasModel::OnEnable() {
    auto& all = EnabledCanvasModels();
    // The check keeps a model from being listed, and so drawn, twice.
    if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
    Claim(true);
}

void CanvasModel::OnDisable() {
    std::erase(EnabledCanvasModels(), this);
    Claim(false);
}

}  // namespace engine::ui
