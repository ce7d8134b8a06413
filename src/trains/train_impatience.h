#pragma once
// ITrainImpatience: the helper that makes a stopped train impatient. The controller owns one when
// impatience is on; the helper itself is made by the factory its owner registers (none registered: no
// helper, as in a round without impatience).
#include <functional>
#include <memory>

namespace sy {

class TrainController;

class ITrainImpatience {
  public:
    using Factory = std::function<std::unique_ptr<ITrainImpatience>(TrainController&)>;

    virtual ~ITrainImpatience() = default;
    /// Advances by game-paced seconds.
    virtual void UpdateImpatience(float seconds) = 0;
    virtual void CatchViralImpatience() = 0;
    virtual bool isShowingImpatientWarning() const = 0;

    static void SetFactory(Factory factory);
    /// A new helper for the controller, or null without a factory.
    static std::unique_ptr<ITrainImpatience> Create(TrainController& controller);
};

}  // namespace sy
