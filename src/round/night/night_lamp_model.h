#pragma once
// NightLampModel: the drawn parts of a street lamp, modelled in code: the post (always there) or its light
// (a warm head and a pool of light on the ground, shown by night only).
//
// Authored fields: part ("Post" or "Light"), height (12).
#include "engine/math/types.h"
#include "engine/object/component.h"

namespace engine {
class FieldReader;
}

namespace sy {

class NightLampModel : public engine::Behaviour {
  public:
    enum class Part { Post = 0, Light = 1 };

    static engine::Color LightColour() { return {1.0f, 0.86f, 0.45f, 1.0f}; }

    NightLampModel() = default;
    NightLampModel(const NightLampModel& other) : Behaviour(other), part(other.part), height(other.height) {}

    Part part = Part::Post;
    float height = 12.0f;

    void Read(const engine::FieldReader& r);
    void Awake() override;
};

}  // namespace sy
