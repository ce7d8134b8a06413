#pragma once
// OutlineHighlight: a highlight by outline: the outline renderers drawn around the models, and the
// models' own materials drawn after the outline's (render queue one above it) so they stay on top.
// Unhighlight switches the outlines off and gives the models the default material's queue again.
#include <memory>
#include <vector>

#include "engine/object/ref.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace sy {

struct OutlineHighlight {
    std::vector<engine::Ref<engine::Renderer>> models;
    std::vector<engine::Ref<engine::Renderer>> highlightModels;
    std::shared_ptr<engine::Material> defaultMaterial;
    std::shared_ptr<engine::Material> outlineMaterial;

    void Highlight() const;
    void Unhighlight() const;
    void SetOutlinesEnabled(bool enabled) const;
    /// The render queue of every model's own material.
    void SetMaterialDrawOrder(int renderQueue) const;
};

}  // namespace sy
