#pragma once
// UIPromoArea: the world map's promotion slot. It shows one button at a time, picked at random by weight
// among the button kinds that may show now (a kind with no button stands for "show nothing" with its
// weight), picks again whenever one of the listed states gains the focus, and shows or hides a set of
// independent buttons each by its own condition.
#include <cstdint>
#include <vector>

#include "core/containers/weighted_selector.h"
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "ui/windows/state_manager.h"

namespace sy {

class UIPromoButton;

class UIPromoArea : public engine::Behaviour {
  public:
    enum class ButtonTypes : std::int32_t {
        NONE = 0,
        FREE_COINS = 1,
        MAILING_LIST = 2,
        SHARE_MAP = 3,
        BUY_TILES = 4,
        FACEBOOK_BUTTON = 5,
        TWITTER_BUTTON = 6,
        INSTAGRAM_BUTTON = 7,
        EVENT_RUNNING = 8,
    };

    UIPromoArea() = default;
    UIPromoArea(const UIPromoArea&) = delete;
    UIPromoArea& operator=(const UIPromoArea&) = delete;

    /// The slot's buttons by kind (the kind's value is the index; entries may be empty).
    std::vector<engine::Ref<UIPromoButton>> buttons;
    std::vector<engine::Ref<UIPromoButton>> independentButtons;
    std::vector<SimpleStateRef> reevaluateOnShow;
    WeightedSelector<ButtonTypes> weightings;

    void CheckWhichButtonToDisplay();
    ButtonTypes SelectButtonToDisplay() const;
    bool ButtonTypeAllowed(ButtonTypes type) const;
    UIPromoButton* GetButton(ButtonTypes type) const;
    /// The kind shown now (NONE when the slot is empty).
    ButtonTypes shownType() const { return shown_; }

  protected:
    void Start() override;

  private:
    ButtonTypes shown_ = ButtonTypes::NONE;
    engine::SubscriptionSet focus_;
};

}  // namespace sy
