/*
 * Highlighting and its undo go through the same two helpers, one switching a list of renderers and
 * the other re-queuing a second list. References that no longer resolve are skipped.
 */
#include "core/effects/outline_highlight.h"

#include "engine/render/assets/material.h"
#include "engine/render/drawing/renderer.h"

namespace sy {

void OutlineHighlight::Highlight() const {
    SetOutlinesEnabled(true);
    // With an outline material at queue 3000, the models' materials move to 3001.
    if (outlineMaterial) SetMaterialDrawOrder(outlineMaterial->renderQueue() + 1);
}

void OutlineHighlight::Unhighlight() const {
    SetOutlinesEnabled(false);
    if (defaultMaterial) SetMaterialDrawOrder(defaultMaterial->renderQueue());
}

void OutlineHighlight::SetOutlinesEnabled(bool enabled) const {
    for (const engine::Ref<engine::Renderer>& ref : highlightModels)
        if (engine::Renderer* r = ref.Get()) r->SetEnabled(enabled);
}

void OutlineHighlight::SetMaterialDrawOrder(int renderQueue) const {
    for (const engine::Ref<engine::Renderer>& ref : models)
        if (engine::Renderer* r = ref.Get())
            if (engine::Material* own = r->material()) own->SetRenderQueue(renderQueue);
}

}  // namespace sy
