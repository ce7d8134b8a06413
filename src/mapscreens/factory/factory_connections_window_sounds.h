#pragma once
// FactoryConnectionsWindowSounds: the sounds of the factory connections window as it shows a factory: a
// rising bell loop and a chime whose height grows with the keys gained since the edit mode began (one
// group for each of 1 to 6 keys, another for more), an inspection sound when keys were lost, and the
// loops stopped as the window hides or goes away. The slots delta plays nothing.
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace sy {

class FactoryConnectionsWindow;

class FactoryConnectionsWindowSounds : public engine::Behaviour {
  public:
    engine::Ref<FactoryConnectionsWindow> factoryWindow;
    std::string positiveSteps[6] = {"Factory_Keys_1", "Factory_Keys_2", "Factory_Keys_3",
                                    "Factory_Keys_4", "Factory_Keys_5", "Factory_Keys_6"};
    std::string positiveMax = "Factory_Keys_Max";
    std::string positiveLoop = "Factory_Keys_Loop";
    std::string positiveBells = "Factory_Keys_Bells";
    std::string negativeInspection = "Factory_Keys_Lost";
    /// The value the window shows now (the keys delta), 0 when hidden.
    int showingValue = 0;
    /// The groups played, in order (what a player hears), for the map's tests.
    const std::vector<std::string>& played() const { return played_; }

    void HandleShowingWithKeySlotDelta(int keyDelta, int slotDelta);
    void StopLoops();

  protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Play(const std::string& group);
    void Stop(const std::string& group);

    engine::SubscriptionSet subscriptions_;
    std::vector<std::string> played_;
};

}  // namespace sy
