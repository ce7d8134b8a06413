#pragma once
// TrainCargo: one piece of cargo riding on a carriage, a component on the piece's scene object. Its virtual
// steps are what the delivery runs on each piece; a reward container overrides them.
#include <vector>

#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "playerdata/records/other_save_records.h"
#include "track/destinations/destination.h"

namespace sy {

class Carriage;

class TrainCargo : public engine::Behaviour {
  public:
    TrainCargo() = default;
    /// A copy (a pooled instance of a template) has the template's settings and is not attached.
    TrainCargo(const TrainCargo& other)
        : engine::Behaviour(other),
          cargo(other.cargo),
          destination(other.destination),
          customScoreScreenRotation(other.customScoreScreenRotation) {}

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

  private:
    engine::Ref<Carriage> attachedTo_;
};

}  // namespace sy
