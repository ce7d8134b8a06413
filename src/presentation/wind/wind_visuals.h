#pragma once
// The components that show the round's wind (they do nothing while there is none):
//
//   WindEffectedParticles      adds the wind to its particle system's velocity over lifetime, on top of
//                              the velocity it was authored with.
//   WindCloudParticles         keeps a cloud emitter upwind of the level at its height, turned to blow
//                              downwind, its clouds drifting with the wind's strength.
//   WindSock                   turns to face the wind and sets its animator's "windStrength".
//   RotateWindmillByWindSpeed  spins its Rotates component at its authored speed times the wind's
//                              strength; without wind it disables itself and the sails keep their speed.
#include <memory>

#include "core/containers/ranges.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class Animator;
class FieldReader;
class ParticleSystem;
}  // namespace engine

namespace sy {

class Rotates;
class WindSettings;

class WindEffectedParticles : public engine::Behaviour {
  public:
    engine::Ref<engine::ParticleSystem> windParticleSystem;
    engine::Vector3 originalVelocityOverLifetime{0.0f};
    engine::Vector3 originalVelocityOverLifetimeMin{0.0f};
    engine::Vector3 originalVelocityOverLifetimeMax{0.0f};

    void Awake() override;
    void Update() override;

  private:
    std::shared_ptr<const WindSettings> settings_;
    bool twoConstants_ = false;
    bool supported_ = true;
};

class WindCloudParticles : public engine::Behaviour {
  public:
    engine::Ref<engine::ParticleSystem> system;
    float initialDistanceFromCentre = 0.0f;
    float initialHeight = 0.0f;
    FloatRange cloudSpeed{1.0f, 2.0f};

    /// Authored: "cloudSpeed" [from, to].
    void Read(const engine::FieldReader& r);
    void Awake() override;
    void Update() override;

  private:
    std::shared_ptr<const WindSettings> settings_;
};

class WindSock : public engine::Behaviour {
  public:
    static constexpr const char* MECHANIM_WINDSTRENGTH_PARAM = "windStrength";
    engine::Ref<engine::Animator> windSockAnimator;

    void Awake() override;
    void Update() override;

  private:
    std::shared_ptr<const WindSettings> settings_;
};

class RotateWindmillByWindSpeed : public engine::Behaviour {
  public:
    engine::Ref<Rotates> rotator;
    float windySpeedMult = 1.0f;
    float originalWindSpeed = 0.0f;

    /// Authored: "windySpeedMult".
    void Read(const engine::FieldReader& r);
    void Start() override;
    void Update() override;
};

/// The wind's angle in degrees (0 along +x, 90 along +z) from its direction.
float WindAngleOf(const engine::Vector3& direction);

}  // namespace sy
