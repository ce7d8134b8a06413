/*
 * Passes a component's edge masks to the EdgeSwipeProtection singleton, one on enable and the
 * other on disable, after Read has range-checked both. The singleton holds a single value, so
 * among several components the last one enabled or disabled decides.
 */
#include "core/device/edge_swipe_protection.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"

namespace sy {

SY_REGISTER_COMPONENT(EdgeSwipeProtectionComponent);

namespace {
constexpr int ALL_EDGES = 15;

UISwipeEdge ReadEdges(const engine::FieldReader& r, std::string_view key) {
    const int v = r.Get<int>(key, 0);
    // 15 is 1 + 2 + 4 + 8: 5 passes as Top and Bottom, 16 fails.
    if (v < 0 || v > ALL_EDGES) r.Fail(key, "not a set of screen edges: " + std::to_string(v));
    return static_cast<UISwipeEdge>(v);
}

void Apply(UISwipeEdge edges) {
    // Must come before instance(), whose result is used without a null check.
    EdgeSwipeProtection::SafeInit();
    EdgeSwipeProtection::instance()->SetEdgeSwipeProtection(edges);
}
}  // namespace

void EdgeSwipeProtectionComponent::Read(const engine::FieldReader& r) {
    protectedScreenEdgesWhenEnabled = ReadEdges(r, "protectedScreenEdgesWhenEnabled");
    protectedScreenEdgesWhenDisabled = ReadEdges(r, "protectedScreenEdgesWhenDisabled");
}

void EdgeSwipeProtectionComponent::OnEnable() {
    Apply(protectedScreenEdgesWhenEnabled);
}

void EdgeSwipeProtectionComponent::OnDisable() {
    Apply(protectedScreenEdgesWhenDisabled);
}

}  // namespace sy
