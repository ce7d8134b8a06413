/*
 * Builds a coin and a red rim from meshes made in code and sizes them by how full a stack is.
 * Create makes the whole object tree switched off; SetFullness then changes only the coin's scale
 * and the rim's active state, so switching the bubble itself on is left to the caller. The rim
 * hangs under the coin and so scales with it.
 */
#include "shipments/map/city_cargo_bank_bubble.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "engine/math/mathf.h"
#include "engine/object/transform.h"
#include "engine/render/drawing/renderer.h"
#include "worldmap/drawing/location_colours.h"
#include "worldmap/drawing/mesh_builder.h"

namespace sy {

namespace {

using engine::Color;

constexpr int COIN_SIDES = 12;

std::array<engine::Vector2, COIN_SIDES> Circle(float radius) {
    std::array<engine::Vector2, COIN_SIDES> out{};
    for (int i = 0; i < COIN_SIDES; ++i) {
        const float a = 2.0f * engine::Mathf::PI * static_cast<float>(i) / COIN_SIDES;
        // The sine is negated, which reverses the direction the outline runs in: for radius 1,
        // point 3 of 12 lies at a quarter turn and lands on (0, -1).
        out[static_cast<std::size_t>(i)] = {radius * std::cos(a), -radius * std::sin(a)};
    }
    return out;
}

/// A flat coin lying face up: a gold rim, a lighter raised face and a dark slot across it.
engine::MeshData CoinMesh() {
    engine::MeshData d;
    MeshBuilder b(d);
    const auto rim = Circle(0.55f);
    const auto face = Circle(0.42f);
    b.Prism(rim, 0.0f, 0.14f, Color(0.86f, 0.64f, 0.12f), Color(0.66f, 0.46f, 0.08f));
    b.Prism(face, 0.04f, 0.04f, Color(1.0f, 0.84f, 0.30f), Color(0.86f, 0.64f, 0.12f));
    b.Box({-0.07f, 0.04f, -0.24f}, {0.07f, 0.07f, 0.24f}, Color(0.62f, 0.42f, 0.06f));
    return d;
}

// Its radius of 0.72 exceeds the coin's 0.55, so a band 0.17 wide stays visible around the coin.
engine::MeshData RimMesh() {
    engine::MeshData d;
    MeshBuilder b(d);
    b.Prism(Circle(0.72f), -0.05f, 0.06f, Color(0.86f, 0.16f, 0.12f), Color(0.62f, 0.10f, 0.08f));
    return d;
}

engine::GameObject& Part(const char* name, engine::MeshData data, engine::Transform& parent) {
    engine::GameObject& go = engine::GameObject::Create(name, &parent);
    go.AddComponent<engine::MeshFilter>().SetMesh(std::make_shared<engine::Mesh>(std::move(data), name));
    go.AddComponent<engine::MeshRenderer>().SetSharedMaterial(LocationColours::LitMaterial());
    return go;
}

}  // namespace

CityCargoBankBubble& CityCargoBankBubble::Create(engine::Transform& parent) {
    engine::GameObject& go = engine::GameObject::Create("BankBubble", &parent);
    go.transform().localPosition = {0.0f, HEIGHT, 0.0f};
    auto& bubble = go.AddComponent<CityCargoBankBubble>();
    bubble.coin_ = &Part("Coin", CoinMesh(), go.transform());
    engine::GameObject& rim = Part("FullRim", RimMesh(), bubble.coin_->transform());
    // Starts hidden to agree with full_, which is false until SetFullness says otherwise.
    rim.SetActive(false);
    bubble.rim_ = &rim;
    go.SetActive(false);
    return bubble;
}

void CityCargoBankBubble::SetFullness(int units, int capacity) {
    // A stack without capacity would divide by zero, so any units in it count as full and none as
    // empty. The clamp holds overfull stacks at 1. For example, 5 units of 20 give 0.25, and the
    // scale below becomes 0.4 + 0.6 * 0.25 = 0.55.
    fullness_ = capacity > 0
                    ? std::clamp(static_cast<float>(units) / static_cast<float>(capacity), 0.0f, 1.0f)
                    : (units > 0 ? 1.0f : 0.0f);
    // An empty stack is not full even when its capacity is 0 as well.
    full_ = units > 0 && units >= capacity;
    const float scale = MIN_SCALE + (1.0f - MIN_SCALE) * fullness_;
    if (engine::GameObject* coin = coin_.Get()) coin->transform().localScale = engine::Vector3(scale);
    if (engine::GameObject* rim = rim_.Get(); rim && rim->activeSelf() != full_) rim->SetActive(full_);
}

}  // namespace sy
