#pragma once
// MapStateEventController: shows the queued map events one at a time. It sits on the map's main state;
// after a frame in which the queue was asked for (its first frame, the main state regaining the focus, a
// runner signalling readiness, one frame after the shown runner finished) it asks the runners in
// "stateOrdering" order (names of the runners' objects) and shows the first that should show. Readiness
// is not stored: every run asks all conditions again. A request made while the queue runs is kept for
// the next frame's run. When the queue starts it raises OnQueueStarted, on which the platform services
// clear every scheduled local notification (the player is looking at the map).
#include <string>
#include <vector>

#include "engine/assets/field_reader.h"
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "mapscreens/states/i_state_runner.h"

namespace sy {

class SimpleState;

class MapStateEventController : public engine::Behaviour {
  public:
    MapStateEventController() = default;
    MapStateEventController(const MapStateEventController& other)
        : Behaviour(other), stateOrderingNames(other.stateOrderingNames) {}

    static MapStateEventController* instance() { return instance_.Get(); }
    static inline engine::Event<> OnQueueStarted;

    std::vector<std::string> stateOrderingNames;
    std::vector<engine::Ref<IStateRunner>> stateOrdering;

    void Read(const engine::FieldReader& r);

    /// Shows the first runner that should show, unless one is being shown.
    void ProcessQueue();
    /// Asks for a queue run after this frame.
    void SignalReadiness() { processQueue_ = true; }
    /// Finishes the shown runner (if any) and makes `runner` the shown one at once.
    void ChangeState(IStateRunner& runner);
    /// The map's main state has the focus and no run is asked for.
    bool IsFocusedAndWaiting() const;
    IStateRunner* activeState() const { return activeState_.Get(); }
    bool processQueue() const { return processQueue_; }

  protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    void HandleOnFinished(IStateRunner& runner);
    void MakeActive(IStateRunner& runner);

    engine::Ref<IStateRunner> activeState_;
    engine::Ref<SimpleState> myState_;
    bool processQueue_ = false;
    engine::Subscription gainedFocus_;
    engine::Subscription activeFinished_;
    std::vector<engine::Subscription> readiness_;
    static inline engine::Ref<MapStateEventController> instance_;
};

}  // namespace sy
