#pragma once
// What the round's trigger zones need of the trains that pass them. The carriage component implements
// ITriggerZoneCarriage (zones find it on the collider's object) and its train ITriggerZoneTrain.
#include <string>

#include "core/heading.h"

namespace sy {

class ITriggerZoneTrain {
  public:
    virtual ~ITriggerZoneTrain() = default;
    /// Not crashed or destroyed.
    virtual bool IsAlive() const = 0;
    virtual bool HasEngine() const = 0;
    /// The heading of the train's current track position.
    virtual Heading CurrentHeading() const = 0;
    /// Sets or replaces the engine's named speed multiplier.
    virtual void AddOrUpdateSpeedMultiplier(const std::string& id, float multiplier) = 0;
    virtual void RemoveSpeedMultiplier(const std::string& id) = 0;
};

class ITriggerZoneCarriage {
  public:
    virtual ~ITriggerZoneCarriage() = default;
    /// The train the carriage belongs to, or null (a wreck's carriage has none).
    virtual ITriggerZoneTrain* ZoneTrain() const = 0;
    virtual bool IsLocomotive() const = 0;
    /// The carriage's number, unique in the round.
    virtual int UniqueCarriageNumber() const = 0;
};

}  // namespace sy
