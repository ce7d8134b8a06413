#pragma once
// The two clocks of the save owner: game time (the engine's scaled time since start) for delayed saves,
// and real time since start for the spacing of immediate saves. Tests give a fake one.
namespace sy {

class ISaveClock {
  public:
    virtual ~ISaveClock() = default;
    virtual float GameTime() const = 0;
    virtual float RealTime() const = 0;
};

class EngineSaveClock : public ISaveClock {
  public:
    float GameTime() const override;
    float RealTime() const override;
};

}  // namespace sy
