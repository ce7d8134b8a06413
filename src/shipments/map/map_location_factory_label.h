#pragma once
// MapLocationFactoryLabel: the name plate over a factory on the map, with a status line under the name.
// The line shows once the factory is on the network and tells, in this order of precedence: while
// `showConnectionCount` is set (the layout editor is open) how many of its routes carry cargo out of its open
// slots; when every stack is full, that it is full (flashing unless the factory is focused); when some stacks
// are full, the time until the next one fills alternating with how many are full (flashing when
// `flashWhenAllFull` is off); otherwise the time until the first (`countDownShowsFirstFull`) or the last
// stack is full. It faces the camera.
#include <string>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class TextMesh;
}

namespace sy {

class MapLocationFactory;
class MapLocationLooks;
class ShipmentController;

class MapLocationFactoryLabel : public engine::Behaviour {
  public:
    static constexpr const char* CONNECTION_COUNT_KEY = "UI_Factory_Label_Connections";
    static constexpr const char* FULL_KEY = "UI_Factory_Label_Full";
    static constexpr const char* PARTIAL_FULL_KEY = "UI_Factory_Label_PartFull";
    /// Seconds of one half of the partial flash: the time, then the count of full stacks.
    static constexpr float PARTIAL_FLASH_SECONDS = 1.5f;

    /// Builds the plate over the factory, its name and status lines.
    static MapLocationFactoryLabel& Create(MapLocationFactory& factory,
                                           engine::Ref<ShipmentController> shipments);

    bool showConnectionCount = false;
    bool flashWhenAllFull = true;
    bool countDownShowsFirstFull = true;

    std::string nameText() const;
    std::string statusText() const;
    /// Whether the status line is flashing now.
    bool isFlashing() const { return flashing_; }
    /// The routes of the factory whose cargo shows.
    int VisibleRoutes() const;
    /// Sets the status line for the factory's state now.
    void Refresh();

  protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    void SetStatus(const std::string& text, bool flashing);
    std::string TimeRemaining() const;

    engine::Ref<MapLocationFactory> factory_;
    // The scene's looks, found once: the label refreshes every frame.
    engine::Ref<MapLocationLooks> looks_;
    engine::Ref<ShipmentController> shipments_;
    engine::Ref<engine::TextMesh> name_, status_;
    bool flashing_ = false;
    float flashTimer_ = 0.0f;
    bool portIsFocused_ = false;
    engine::SubscriptionSet subscriptions_;
};

}  // namespace sy
