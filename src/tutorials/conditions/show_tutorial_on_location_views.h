#pragma once
// The world map's tutorial triggers that follow what the player looks at (each by the rules of
// ShowTutorialOnCondition unless said otherwise):
// - ShowTutorialOnLocationView: a location of `locations` is focused in the location view.
// - ShowTutorialOnFactoryView: the factory `factoryLocation` is focused in the location view; it queues its
//   tutorial when that is not completed, whatever else waits or the flags say.
// - ShowTutorialOnFreightWaiting: the map's main state gains the focus, or a delivery arrives, while a
//   connected city (of `locations`, or any with `showAtAnyCity`) has cargo waiting; the first such city
//   queues, once per check.
//
// Fields (World scene): those of ShowTutorialOnCondition, and "locations" (city or factory resource names:
// "Bruges"), "factoryLocation" (a factory's resource name), "showAtAnyCity" (false).
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "tutorials/conditions/show_tutorial_on_condition.h"

namespace sy {

class MapTileLocation;

/// The name of the data asset a map location stands for ("Bruges"); empty without data.
std::string TutorialLocationDataName(const MapTileLocation& location);

class ShowTutorialOnLocationView : public ShowTutorialOnCondition {
  public:
    std::vector<std::string> locations;

    ShowTutorialOnLocationView() = default;
    ShowTutorialOnLocationView(const ShowTutorialOnLocationView& other)
        : ShowTutorialOnCondition(other), locations(other.locations) {}

    void Read(const engine::FieldReader& r);
    void HandleViewLocationDetails(MapTileLocation& location);

  protected:
    void Init() override;
    void CleanUp() override { viewed_ = {}; }

  private:
    engine::Subscription viewed_;
};

class ShowTutorialOnFactoryView : public ShowTutorialOnCondition {
  public:
    std::string factoryLocation;

    ShowTutorialOnFactoryView() = default;
    ShowTutorialOnFactoryView(const ShowTutorialOnFactoryView& other)
        : ShowTutorialOnCondition(other), factoryLocation(other.factoryLocation) {}

    void Read(const engine::FieldReader& r);
    void HandleViewLocationDetails(MapTileLocation& location);

  protected:
    void Init() override;
    void CleanUp() override { viewed_ = {}; }

  private:
    engine::Subscription viewed_;
};

class ShowTutorialOnFreightWaiting : public ShowTutorialOnCondition {
  public:
    bool showAtAnyCity = false;
    std::vector<std::string> locations;

    ShowTutorialOnFreightWaiting() = default;
    ShowTutorialOnFreightWaiting(const ShowTutorialOnFreightWaiting& other)
        : ShowTutorialOnCondition(other), showAtAnyCity(other.showAtAnyCity), locations(other.locations) {}

    void Read(const engine::FieldReader& r);
    /// Goes through the connected cities; true when one queued the tutorial.
    bool CheckForWaitingFreight();

  protected:
    void Init() override;
    void CleanUp() override { events_.Clear(); }

  private:
    engine::SubscriptionSet events_;
};

}  // namespace sy
