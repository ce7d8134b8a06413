/*
 * Keeps one program-wide list of enabled lights and picks from it the light a camera draws with.
 * Lights join in OnEnable and leave in OnDisable or on destruction; the list holds plain pointers
 * and its order settles ties.
 */
#include "engine/render/view/light.h"

#include <algorithm>
#include <bit>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/math/json.h"
#include "engine/object/transform.h"

namespace engine {

SY_REGISTER_COMPONENT(Light);

namespace {
std::vector<Light*>& EnabledLights() {
    static std::vector<Light*> lights;
    return lights;
}
}  // namespace

void Light::Read(const FieldReader& r) {
    r.Read("color", color);
    r.Read("intensity", intensity);
    r.Read("shadows", shadows);
    r.Read("cullingMask", cullingMask);
}

DirectionalLight Light::Value() const {
    DirectionalLight l;
    l.direction = transform().forward();
    l.color = color;
    l.intensity = intensity;
    return l;
}

Light* Light::active() {
    return EnabledLights().empty() ? nullptr : EnabledLights().front();
}

Light* Light::activeFor(std::uint32_t cameraMask) {
    Light* best = nullptr;
    int bestLayers = 0;
    for (Light* light : EnabledLights()) {
        // For camera mask 0b0011, a light with 0b0111 scores 2 and one with 0b0010 scores 1. The
        // strict comparison keeps the earlier of equals and never picks a score of 0.
        const int layers = std::popcount(light->cullingMask & cameraMask);
        if (layers > bestLayers) {
            best = light;
            bestLayers = layers;
        }
    }
    return best;
}

const std::vector<Light*>& Light::enabledLights() {
    return EnabledLights();
}

Light::~Light() {
    // Erasing again after OnDisable does nothing; without this, a light destroyed while listed
    // would leave a dangling pointer.
    std::erase(EnabledLights(), this);
}

void Light::OnEnable() {
    auto& all = EnabledLights();
    if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
}

void Light::OnDisable() {
    std::erase(EnabledLights(), this);
}

}  // namespace engine
