#pragma once
// The two buttons that open the tile shop from the world map. OpenTileShopButton sits in the edit mode: it
// is off while its state lacks focus, while a bridge waits to be committed and (when asked) during a map
// tutorial, and it can scroll the shop to an item. OpenTileShopFromMapButton sits elsewhere on the map and
// is only held back by a running tutorial (when asked). The gates come through the map's context each
// joins (the screen that makes it hands it over); without one nothing is in the way.
#include <memory>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "ui/windows/state_manager.h"

namespace engine::ui {
class Button;
}
namespace sy::economy {
class TabbedShopItemData;
}

namespace sy {

class MapContext;

class OpenTileShopButton : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Button> button;
    SimpleStateRef state;
    SimpleStateRef editMode;
    std::shared_ptr<economy::TabbedShopItemData> snapToItemWhenPressed;
    bool alsoDisableDuringTutorials = false;

    /// The shop screen scrolls to the item (the shop's screen listens).
    static inline engine::Event<const economy::TabbedShopItemData&> OnSnapToShopItem;

    bool IsBlockedByTutorialOrBridge() const;
    void UpdateInteractability(bool isGood);
    void OnClicked();
    /// Answers the gates of `context` from now on: each layout cost and tutorial step looks again.
    void JoinMap(MapContext& context);

  protected:
    void Start() override;
    void OnDestroy() override {
        subscriptions_.Clear();
        mapSubscriptions_.Clear();
    }

  private:
    engine::Ref<MapContext> map_;
    engine::SubscriptionSet subscriptions_;
    engine::SubscriptionSet mapSubscriptions_;
};

class OpenTileShopFromMapButton : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Button> button;
    SimpleStateRef state;
    SimpleStateRef editMode;
    bool alsoDisableDuringTutorials = false;

    bool IsBlockedByTutorialOrBridge() const;
    void OnClicked();
    void JoinMap(MapContext& context);

  protected:
    void Start() override;
    void OnDestroy() override { click_.Reset(); }

  private:
    engine::Ref<MapContext> map_;
    engine::Subscription click_;
};

}  // namespace sy
