/*
 * Gives a carriage its look: a locomotive or wagon put together from boxes, sized by the
 * template's fields. EnsureBuilt does the work once, from Awake or from an earlier SetColour, and
 * mesh_ marks it as done. Carriages of equal shape and size share a mesh, while each has a
 * material of its own, so colouring one leaves the others as they are.
 */
#include "trains/carriage/carriage_model.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "engine/assets/field_reader.h"
#include "engine/assets/shared_while_held.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/drawing/renderer.h"
#include "track/track_mesh.h"
#include "trains/carriage/carriage.h"

namespace sy {

SY_REGISTER_COMPONENT(CarriageModel);

namespace {
const engine::Color kBody = engine::Color::White();
const engine::Color kGear{0.12f, 0.12f, 0.13f, 1.0f};
const engine::Color kTrim{0.85f, 0.85f, 0.87f, 1.0f};
// Carriages of one shape and size share one mesh (the colour is the material's), so that a train spawning
// mid-round builds no geometry. Held weakly: a mesh goes when the last carriage using it does.
std::shared_ptr<engine::Mesh> SharedMesh(CarriageModel::Shape shape, float length, float width,
                                         float height) {
    using Key = std::tuple<CarriageModel::Shape, float, float, float>;
    static engine::SharedWhileHeld<Key, engine::Mesh> meshes;
    // Sizes must match exactly to share a mesh: lengths 10 and 10.01 give two. The key holds the
    // sizes as passed in, before Build raises small ones.
    return meshes.Get(Key{shape, length, width, height}, [&] {
        return std::make_shared<engine::Mesh>(
            CarriageModel::Build(shape, length, width, height),
            shape == CarriageModel::Shape::Locomotive ? "Locomotive" : "Wagon");
    });
}

}  // namespace

// Mesh and material are not copied, so a copy makes its own material instead of sharing its
// template's colour.
CarriageModel::CarriageModel(const CarriageModel& other)
    : Behaviour(other), shape(other.shape), length(other.length), width(other.width), height(other.height) {}

engine::MeshData CarriageModel::Build(Shape shape, float length, float width, float height) {
    engine::MeshData m;
    // The lower limits keep the boxes from collapsing or turning inside out at zero or negative
    // sizes.
    length = std::max(length, 1.0f);
    width = std::max(width, 0.5f);
    height = std::max(height, 0.5f);
    // The model is centred on x and z and stands on y = 0. Its nose points to +x, the axis
    // Carriage::UpdatePosition turns along the track.
    const float hx = length * 0.5f;
    const float hz = width * 0.5f;
    const float deck = height * 0.28f;
    // Wheels: two pairs under each end, a little narrower than the body is wide.
    for (float end : {-1.0f, 1.0f}) {
        // One box per end spans both wheels. At length 10 the boxes are centred at x = -3.1 and
        // 3.1 and are 2.4 long.
        const float x = end * hx * 0.62f;
        AppendBox(m, {x - length * 0.12f, 0.0f, -hz * 0.85f}, {x + length * 0.12f, deck * 0.7f, hz * 0.85f},
                  kGear);
    }
    // Starts below the wheel tops (0.6 against 0.7 of the deck height), so no gap shows between
    // them.
    AppendBox(m, {-hx, deck * 0.6f, -hz}, {hx, deck, hz}, kGear);
    if (shape == Shape::Locomotive) {
        // A hood over the front two thirds, the cab behind it, a chimney near the nose.
        const float cabStart = -hx + length * 0.05f;
        // At length 10 the cab runs from x = -4.5 to -1.5, the hood from there to 4.6, and the
        // front plate fills the rest up to 5.
        const float cabEnd = cabStart + length * 0.3f;
        AppendBox(m, {cabEnd, deck, -hz * 0.72f}, {hx - length * 0.04f, height * 0.72f, hz * 0.72f}, kBody);
        AppendBox(m, {cabStart, deck, -hz}, {cabEnd, height, hz}, kBody);
        // The roof overhangs the cab and rises 6 % above height, so a locomotive stands slightly
        // taller than its nominal size.
        AppendBox(m, {cabStart - length * 0.02f, height, -hz * 1.05f},
                  {cabEnd + length * 0.02f, height * 1.06f, hz * 1.05f}, kTrim);
        const float chimney = hx - length * 0.18f;
        AppendBox(m, {chimney - length * 0.05f, height * 0.72f, -hz * 0.2f},
                  {chimney + length * 0.05f, height * 0.95f, hz * 0.2f}, kGear);
        AppendBox(m, {hx - length * 0.04f, deck * 0.4f, -hz}, {hx, deck * 1.3f, hz}, kTrim);
    } else {
        // At length 10 the body ends 0.4 short of the base at each end and the roof 0.8 short.
        const float inset = length * 0.04f;
        AppendBox(m, {-hx + inset, deck, -hz}, {hx - inset, height * 0.9f, hz}, kBody);
        AppendBox(m, {-hx + inset * 2.0f, height * 0.9f, -hz * 0.9f}, {hx - inset * 2.0f, height, hz * 0.9f},
                  kTrim);
    }
    return m;
}

void CarriageModel::Read(const engine::FieldReader& r) {
    // Without the field the shape keeps the value it had.
    if (r.Has("shape")) {
        const auto name = r.Get<std::string>("shape");
        if (name == "Locomotive") {
            shape = Shape::Locomotive;
        } else if (name == "Wagon") {
            shape = Shape::Wagon;
        } else {
            r.Fail("shape", "expected \"Locomotive\" or \"Wagon\", got \"" + name + "\"");
        }
    }
    r.Read("length", length);
    r.Read("width", width);
    r.Read("height", height);
}

void CarriageModel::Awake() {
    EnsureBuilt();
}

void CarriageModel::EnsureBuilt() {
    if (mesh_) return;
    float l = length;
    // A length of zero or less means "use the carriage's": a Carriage of length 12 gives a model
    // of 12, and an object without one gets 10.
    if (l <= 0.0f) {
        const Carriage* carriage = gameObject().GetComponent<Carriage>();
        l = carriage ? carriage->length : 10.0f;
    }
    mesh_ = SharedMesh(shape, l, width, height);
    material_ = std::make_shared<engine::Material>("Standard");
    material_->name = "CarriageBody";
    engine::GameObject& go = gameObject();
    // Components already on the object are reused, so it does not end up with a second filter or
    // renderer.
    auto* filter = go.GetComponent<engine::MeshFilter>();
    if (!filter) filter = &go.AddComponent<engine::MeshFilter>();
    filter->SetMesh(mesh_);
    auto* renderer = go.GetComponent<engine::MeshRenderer>();
    if (!renderer) renderer = &go.AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(material_);
}

void CarriageModel::SetColour(const engine::Color& c) {
    // Builds first because material_ does not exist until then; a colour can therefore be set
    // before Awake, which later finds the work done.
    EnsureBuilt();
    material_->SetColor(c);
}

engine::Color CarriageModel::colour() const {
    // Being const, this does not build; white is the answer until a material exists.
    return material_ ? material_->color() : engine::Color::White();
}

}  // namespace sy
