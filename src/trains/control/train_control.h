#pragma once
// ITrainControl: what train components ask of a train's touch controller. The controller component
// implements it and hands itself to its train.
namespace sy {

/// Why player input on a train is blocked; a set of bits.
enum class TrainInputBlockReason { None = 0, AutoDriver = 1, Impatient = 2, TrainExiting = 4 };

class ITrainControl {
  public:
    virtual ~ITrainControl() = default;
    /// Adds the reason's bit to the controller's input-block set.
    virtual void BlockPlayerInput(TrainInputBlockReason reason) = 0;
    /// Takes the reason's bit out of the set.
    virtual void UnblockPlayerInput(TrainInputBlockReason reason) = 0;
    /// A drag is laying a connection right now.
    virtual bool IsMakingConnection() const = 0;
    /// Lays a connection to the train's best track by itself.
    virtual void ConnectToBestTrack() = 0;
    /// 0..1: how much of `speed` the train may keep as it nears the end of its connections.
    virtual float GetTrainSpeedSlowEffectForNoMoreConnection(float speed) const = 0;
};

}  // namespace sy
