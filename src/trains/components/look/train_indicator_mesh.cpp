/*
 * Resolves authored object paths to mesh renderers and lets animation events switch those
 * renderers on and off or recolour them. Read stores the paths and builds the materials; the
 * renderers are looked up lazily by FindRenderers, which Start and both setters call first, so an
 * event that arrives before Start still finds its targets. Visibility acts on one list and
 * materials on the other, so a mesh must be named in both to get both.
 */
#include "trains/components/look/train_indicator_mesh.h"

#include "engine/anim/animation_event.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/math/json.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/assets/material.h"
#include "engine/render/drawing/renderer.h"

namespace sy {

SY_REGISTER_COMPONENT(TrainIndicatorMesh);
SY_REGISTER_ANIMATION_EVENT(TrainIndicatorMesh, "SetVisibilityOfMeshes",
                            [](TrainIndicatorMesh& m, const engine::AnimationEvent& e) {
                                m.SetVisibilityOfMeshes(e.intParameter != 0);
                            });
// An unknown name only logs a warning, so the meshes keep the material they had.
SY_REGISTER_ANIMATION_EVENT(TrainIndicatorMesh, "SetMaterialOfMeshes",
                            [](TrainIndicatorMesh& m, const engine::AnimationEvent& e) {
                                if (auto material = m.MaterialNamed(e.stringParameter))
                                    m.SetMaterialOfMeshes(material);
                                else
                                    engine::Log::Warning("{0}: TrainIndicatorMesh has no material \"{1}\"",
                                                         m.gameObject().name, e.stringParameter);
                            });

// The renderer lists start empty and found_ false here: copied refs would point at the source
// object's meshes. Materials are shared pointers, so copies draw with the same material instances.
TrainIndicatorMesh::TrainIndicatorMesh(const TrainIndicatorMesh& other)
    : engine::Behaviour(other),
      materials(other.materials),
      meshPaths_(other.meshPaths_),
      colourPaths_(other.colourPaths_) {}

void TrainIndicatorMesh::Read(const engine::FieldReader& r) {
    r.Read("meshes", meshPaths_);
    r.Read("meshesToColor", colourPaths_);
    if (r.Has("materials")) {
        materials.clear();
        for (const engine::FieldReader& e : r.Array("materials")) {
            auto m = std::make_shared<engine::Material>(e.Get<std::string>("shader", "Custom/VertexColour"));
            m->name = e.Get<std::string>("name");
            m->SetColor(e.Get<engine::Color>("color", engine::Color::White()));
            // The name is copied into the pair's first member before the second takes over m, so
            // m->name is still readable beside the move.
            materials.emplace_back(m->name, std::move(m));
        }
    }
}

void TrainIndicatorMesh::FindRenderers() {
    if (found_) return;
    // Set before the search, so a path that fails is logged once and not tried again on later
    // calls.
    found_ = true;
    auto find = [this](const std::vector<std::string>& paths,
                       std::vector<engine::Ref<engine::MeshRenderer>>& out) {
        for (const std::string& path : paths) {
            engine::Transform* t = path.empty() ? &transform() : transform().Find(path);
            engine::MeshRenderer* renderer =
                t ? t->gameObject().GetComponent<engine::MeshRenderer>() : nullptr;
            if (!renderer) {
                engine::Log::Error("{0}: TrainIndicatorMesh finds no mesh renderer at \"{1}\"",
                                   gameObject().name, path);
                continue;
            }
            out.emplace_back(renderer);
        }
    };
    find(meshPaths_, meshes);
    find(colourPaths_, meshesToColor);
}

void TrainIndicatorMesh::Start() {
    FindRenderers();
    // The first authored material replaces whatever an earlier event had set.
    if (!materials.empty()) SetMaterialOfMeshes(materials.front().second);
}

void TrainIndicatorMesh::SetVisibilityOfMeshes(bool visible) {
    FindRenderers();
    for (const engine::Ref<engine::MeshRenderer>& r : meshes)
        if (engine::MeshRenderer* renderer = r.Get()) renderer->SetEnabled(visible);
}

void TrainIndicatorMesh::SetMaterialOfMeshes(const std::shared_ptr<engine::Material>& material) {
    FindRenderers();
    for (const engine::Ref<engine::MeshRenderer>& r : meshesToColor)
        if (engine::MeshRenderer* renderer = r.Get()) renderer->SetSharedMaterial(material);
}

std::shared_ptr<engine::Material> TrainIndicatorMesh::MaterialNamed(const std::string& name) const {
    // With duplicate names the first authored one wins.
    for (const auto& [n, m] : materials)
        if (n == name) return m;
    return nullptr;
}

}  // namespace sy
