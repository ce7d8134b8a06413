#pragma once
// FactoryInfoBubble: while the player edits the track layout, the bubble over each factory that was
// connected when the edit began tells live what the edit does to it: the change of its connected port
// slots and of the keys its connections unlock, against its picture at the start of the edit (renewed at
// every commit). It shows only while something changed, in the gained or lost colour by the direction of
// the change, with sparkles on a gain. Its controller makes the bubbles on entering the edit mode, clears
// them on leaving it, drives the key sounds by the sum of the visible bubbles' key changes, and tells the
// edit mode whether any bubble shows a change (a layout with one may not be traded).
//
// FactoryInfoBubbleText writes the bubble's lines from nine values: {0} connected slots now, {1} their
// change (signed), {2} open slots, {3} slots not open, {4} slots available, {5} unlocked keys now, {6}
// their change (signed), {7} the factory's name, {8} its short name.
#include <optional>
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "mapscreens/indicators/map_object_floating_indicator.h"
#include "mapscreens/widgets/pos_neg_sfx_events.h"
#include "shipments/factory_snapshot.h"
#include "ui/themes/themed_colour.h"

namespace engine {
class GameObject;
class ParticleSystem;
namespace ui {
class Graphic;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace sy {

class MapContext;
class MapLocationFactory;
class WorldMapLocations;

class FactoryInfoBubbleText : public engine::Behaviour {
  public:
    struct Labels {
        /// A localisation key whose text is formatted with the nine values.
        std::string format;
        engine::Ref<engine::ui::Text> text;
    };
    std::vector<Labels> labels;

    void SetText(int connected, const std::string& connectedDelta, int open, int notOpen, int available,
                 int keys, const std::string& keysDelta, const std::string& name,
                 const std::string& shortName);
};

class FactoryInfoBubble : public MapObjectFloatingIndicator {
  public:
    std::optional<FactorySnapshot> originalSnapshot;
    float doubleLineHeight = -30.0f;
    float singleLineHeight = -14.0f;
    std::vector<engine::Ref<engine::ui::Graphic>> graphicElements;
    ThemedColour gainedColour{"Map_FactoryGained"};
    ThemedColour lostColour{"Map_FactoryLost"};
    engine::Ref<engine::GameObject> slotsGroups;
    engine::Ref<engine::GameObject> keysGroups;
    engine::Ref<engine::GameObject> positiveParticles;
    std::vector<engine::Ref<engine::ui::Image>> colourThese;
    engine::Ref<FactoryInfoBubbleText> labels;
    /// Its emission is off while a map tutorial runs.
    engine::Ref<engine::ParticleSystem> particlesToDisableDuringTutorials;
    bool isFactoryValid = false;
    /// The registry of the map's locations (given by the controller).
    engine::Ref<WorldMapLocations> locations;
    /// The map's context whose layout costs it hears (given by the controller).
    engine::Ref<MapContext> map;

    MapLocationFactory* factory() const;
    /// The factory's snapshot now (taken once a frame).
    FactorySnapshot CurrentSnapshot() const;

    void MakeInteractable(bool interactable) override;
    void UpdateIndicator() override;
    void HandleOnClickIndicator() override;
    void FollowCity(MapTileLocation& location, MapObjectFloatingIndicatorController& controller) override;
    bool IsBubbleBetterThanTheRest(
        const std::vector<engine::Ref<MapObjectFloatingIndicator>>& bubbles) override;
    int GetKeyDelta() const;
    void UpdateLabels(const FactorySnapshot& before, const FactorySnapshot& now);

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void HandleUpdatedCost(bool valid);
    void HandleCommit();

    engine::SubscriptionSet subscriptions_;
    mutable std::int64_t snapshotFrame_ = -1;
    mutable FactorySnapshot snapshot_;
};

class FactoryInfoBubbleSFX : public engine::Behaviour {
  public:
    engine::Ref<FactoryInfoBubble> bubble;
    PosNegSFXEvents sfxEvents;

  protected:
    void Update() override;
    void OnDisable() override { sfxEvents.SetShowingValue(0); }
    void OnDestroy() override { sfxEvents.SetShowingValue(0); }
};

class FactoryInfoBubbleController : public MapObjectFloatingIndicatorController {
  public:
    PosNegSFXEvents sfxEvents = PosNegSFXEvents::FactoryKeys();
    engine::Ref<WorldMapLocations> locations;
    /// The map's context, handed on to each bubble it makes (the map's indicator screen sets it).
    engine::Ref<MapContext> map;

    /// The factories the network reaches now.
    std::vector<MapTileLocation*> ConnectedFactories() const;
    int CalculateNetChange() const;
    bool IsShowingAnyChange() const;

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    bool ClearsOnStateChange() const override { return false; }

  private:
    engine::SubscriptionSet subscriptions_;
};

}  // namespace sy
