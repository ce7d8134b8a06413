#pragma once
// SkyDome: the sky drawn behind a scene, a sphere of `radius` around its object on the sky layer, coloured
// by height: `zenith` straight up, `horizon` at eye level, `nadir` straight down (what shows beyond the
// edges of the map below the horizon). The night colours take over while the interface's time of day is
// night. The sphere keeps its poles upright and its centre on the sky camera it belongs to (the camera on
// its parent's object or below), so it looks the same from wherever the camera stands.
//
// Authored fields: "radius", "rings", "segments", "zenith", "horizon", "nadir", "nightZenith",
// "nightHorizon", "nightNadir".
#include <memory>

#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/render/assets/mesh_data.h"
#include "ui/themes/day_night.h"

namespace engine {
class Camera;
class FieldReader;
class Mesh;
}  // namespace engine

namespace sy {

class SkyDome : public engine::Behaviour {
  public:
    float radius = 500.0f;
    int rings = 16;
    int segments = 24;
    engine::Color zenith{0.33f, 0.56f, 0.86f, 1.0f};
    engine::Color horizon{0.78f, 0.87f, 0.94f, 1.0f};
    engine::Color nadir{0.09f, 0.21f, 0.40f, 1.0f};
    engine::Color nightZenith{0.02f, 0.03f, 0.09f, 1.0f};
    engine::Color nightHorizon{0.10f, 0.14f, 0.26f, 1.0f};
    engine::Color nightNadir{0.03f, 0.06f, 0.14f, 1.0f};

    void Read(const engine::FieldReader& r);

    /// The sphere in the colours of `timeOfDay`: rings + 1 rows of segments + 1 vertices, pole to pole.
    engine::MeshData Build(TimeOfDay timeOfDay) const;
    /// The sky's colour at `height` (-1 straight down .. 1 straight up).
    static engine::Color ColourAt(float height, const engine::Color& zenith, const engine::Color& horizon,
                                  const engine::Color& nadir);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Apply(TimeOfDay timeOfDay);
    void BeforeRender(engine::Camera& camera);

    std::shared_ptr<engine::Mesh> mesh_;
    engine::Ref<engine::Camera> camera_;
    engine::Subscription dayNight_;
    engine::Subscription preRender_;
};

}  // namespace sy
