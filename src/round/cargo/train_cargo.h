#pragma once
// TrainCargo: one piece of cargo riding on a carriage, a component on the piece's scene object. Its virtual
// steps are what the delivery runs on each piece; a reward container overrides them.
#include <memory>
#include <vector>

#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "playerdata/records/other_save_records.h"
#include "track/destinations/destination.h"
#include "trains/crash/crash_debris.h"

namespace sy {

class Carriage;
class RigidBodySplitterRepairer;
struct GoTweenData;

class TrainCargo : public engine::Behaviour, public ICrashDebris {
  public:
    TrainCargo();
    ~TrainCargo() override;
    /// A copy (a pooled instance of a template) has the template's settings and is not attached.
    TrainCargo(const TrainCargo& other);
    TrainCargo& operator=(const TrainCargo&) = delete;

    Cargo cargo;
    /// Set from the carriage's train on attach.
    Destination destination;
    /// The rotation the end-of-round count-up gives the model.
    engine::Quaternion customScoreScreenRotation = engine::IdentityQuaternion();

    Carriage* attachedTo() const { return attachedTo_.Get(); }

    /// True: the piece leaves its carriage when claimed. Ordinary cargo stays until the carriage is
    /// returned.
    virtual bool CustomCargoClaimedAnimation() { return false; }
    virtual void OnAttached(Carriage&) {}
    virtual void OnDetached() {}
    virtual void MissDeliverCargo() {}
    virtual void SuccessfullyDeliverCargo() {}

    /// Rides on the carriage as `kind`, bound for the carriage's train's destination; the piece's meshes
    /// take the carriage's layer.
    void AttachAs(Carriage& carriage, const Cargo& kind);
    void Detach();

    // The piece broken up in a crash. Every step but the first needs the piece to be in crash physics.
    /// The model falls apart into loose bodies that fly on at `crashVelocity`.
    void EnterCrashPhysics(const engine::Vector3& crashVelocity) override;
    bool InCrashPhysics() const { return physicsBodies != nullptr; }
    engine::Transform* GetMainTransform() const;
    std::vector<engine::Transform*> GetAllFreeRigidBodies() const;
    /// The loose bodies stop where they are.
    void DisablePhysics();
    /// The bodies are put back at once and the piece is whole again.
    void DisablePhysicsAndReset();
    /// The bodies fly back with the tween's delay, duration and easing; the piece is whole again.
    void DisablePhysicsAndResetAnimated(const GoTweenData& tweenData);

    // ICrashDebris.
    std::vector<engine::Rigidbody*> GetAllFreeBodies() const override;
    void ReturnCrashDebris() override;

    /// The loose pieces while in crash physics; none otherwise.
    std::unique_ptr<RigidBodySplitterRepairer> physicsBodies;

  private:
    engine::Ref<Carriage> attachedTo_;
};

}  // namespace sy
