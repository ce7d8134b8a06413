/*
 * Builds one mesh from a list of simple coloured solids and shows it on the object. Read turns the
 * authored entries into solids, with fields that depend on the shape; Awake passes them to Build
 * and hands the result to a mesh filter and renderer. Plain shapes are written into a single mesh,
 * while cargo crates come as meshes of their own and are merged in at the end.
 */
#include "presentation/props/prop_model.h"

#include <glm/gtc/matrix_transform.hpp>
#include <memory>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/math/json.h"
#include "engine/object/game_object.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/drawing/renderer.h"
#include "presentation/map/cargo_crate_mesh.h"
#include "round/cargo/cargo.h"
#include "worldmap/drawing/location_colours.h"
#include "worldmap/drawing/mesh_builder.h"

namespace sy {

SY_REGISTER_COMPONENT(PropModel);

namespace {

// A missing shape means a box. Nothing is returned after Fail, so this relies on Fail not coming
// back.
PropModel::Shape PropShapeNamed(const engine::FieldReader& r) {
    const auto name = r.Get<std::string>("shape", "Box");
    if (name == "Box") return PropModel::Shape::Box;
    if (name == "Cone") return PropModel::Shape::Cone;
    if (name == "Puff") return PropModel::Shape::Puff;
    if (name == "Dome") return PropModel::Shape::Dome;
    if (name == "Cargo") return PropModel::Shape::Cargo;
    r.Fail("shape", "expected \"Box\", \"Cone\", \"Puff\", \"Dome\" or \"Cargo\", got \"" + name + "\"");
}

}  // namespace

// The fields a and b change meaning with the shape: two corners for a box, centre and size for a
// puff or dome, and for a cone or cargo only a is read, as its position.
void PropModel::Read(const engine::FieldReader& r) {
    solids.clear();
    for (const engine::FieldReader& s : r.Array("solids")) {
        Solid solid;
        solid.shape = PropShapeNamed(s);
        switch (solid.shape) {
            case Shape::Box:
                solid.a = s.Get<engine::Vector3>("min");
                solid.b = s.Get<engine::Vector3>("max");
                break;
            case Shape::Cone:
                solid.a = s.Get<engine::Vector3>("base", solid.a);
                s.Read("radius", solid.radius);
                s.Read("height", solid.height);
                s.Read("sides", solid.sides);
                if (solid.sides < 3) s.Fail("sides", "a cone needs at least 3 sides");
                break;
            case Shape::Puff:
            case Shape::Dome:
                solid.a = s.Get<engine::Vector3>("centre", solid.a);
                solid.b = s.Get<engine::Vector3>("size", solid.b);
                s.Read("sides", solid.sides);
                if (solid.sides < 3) s.Fail("sides", "a dome needs at least 3 sides");
                break;
            case Shape::Cargo:
                solid.cargo = s.Get<std::string>("cargo");
                solid.a = s.Get<engine::Vector3>("at", solid.a);
                s.Read("scale", solid.scale);
                break;
        }
        s.Read("colour", solid.colour);
        solids.push_back(solid);
    }
}

engine::MeshData PropModel::Build(const std::vector<Solid>& solids) {
    engine::MeshData own;
    MeshBuilder b(own);
    std::vector<engine::MeshData> cargo;
    // parts keeps pointers into this vector, so it must not reallocate while it grows. One place
    // per solid is enough, as each solid adds at most one crate.
    cargo.reserve(solids.size());
    std::vector<engine::CombineInstance> parts;
    for (const Solid& s : solids) {
        switch (s.shape) {
            case Shape::Box:
                // Corners may be given in any order: (1, 0, 0) and (0, 2, 1) become (0, 0, 0) and
                // (1, 2, 1).
                b.Box(glm::min(s.a, s.b), glm::max(s.a, s.b), s.colour);
                break;
            case Shape::Cone:
                b.Cone(s.a, s.radius, s.height, s.sides, s.colour);
                break;
            case Shape::Puff:
                b.Puff(s.a, s.b, s.colour);
                break;
            case Shape::Dome:
                b.Dome(s.a, s.b, s.sides, 3, s.colour);
                break;
            case Shape::Cargo: {
                cargo.push_back(CargoCrateMesh::For(cargo::Make(s.cargo)));
                // The crate is scaled about its own origin first and then moved: with scale 2 at
                // (10, 0, 0), the point (1, 0, 0) lands at (12, 0, 0). The other order would scale
                // the position too.
                const engine::Matrix4x4 m =
                    glm::scale(glm::translate(engine::Matrix4x4(1.0f), s.a), engine::Vector3(s.scale));
                parts.push_back({&cargo.back(), m});
                break;
            }
        }
    }
    // Without crates there is nothing to merge, and the plain shapes are returned as they are.
    if (parts.empty()) return own;
    // Added after the loop, when own is complete; the identity matrix leaves its shapes in place.
    parts.push_back({&own, engine::Matrix4x4(1.0f)});
    return engine::Combine(parts);
}

void PropModel::Awake() {
    engine::MeshData mesh = Build(solids);
    // With nothing to draw, no filter or renderer is added and any present are left alone.
    if (mesh.Empty()) return;
    auto* filter = GetComponent<engine::MeshFilter>();
    if (!filter) filter = &gameObject().AddComponent<engine::MeshFilter>();
    filter->SetMesh(std::make_shared<engine::Mesh>(std::move(mesh), gameObject().name));
    auto* renderer = GetComponent<engine::MeshRenderer>();
    if (!renderer) renderer = &gameObject().AddComponent<engine::MeshRenderer>();
    // This also replaces the material of a renderer that was already on the object.
    renderer->SetSharedMaterial(LocationColours::LitMaterial());
}

}  // namespace sy
