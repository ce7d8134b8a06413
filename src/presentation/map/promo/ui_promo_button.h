#pragma once
// UIPromoButton: a button of the world map's promotion area. It decides by itself whether it may show: its
// own kind's condition, a network connection when it needs one, and the tutorial steps it waits for.
// Hidden, it is left out of its layout.
#include <functional>

#include "engine/object/component.h"
#include "playerdata/records/tutorial_complete_flags.h"

namespace sy {

class UIPromoButton : public engine::Behaviour {
  public:
    UIPromoButton() = default;
    UIPromoButton(const UIPromoButton& other)
        : Behaviour(other),
          requiresInternet(other.requiresInternet),
          requiredTutorialFlags(other.requiredTutorialFlags) {}

    /// Asks the platform's network check first (the game's back end answers it; without one, connected).
    bool requiresInternet = false;
    /// Every one of these tutorial steps must be completed.
    TutorialCompleteFlags requiredTutorialFlags{};

    bool IsShowable() const;
    /// Makes the button visible; nothing when it already is.
    void Show();
    void Hide();

    /// Called just before the button is made visible.
    virtual void OnWillShow() {}
    /// The kind's own condition.
    virtual bool IsShowableFromSpecialCases() const { return true; }

  private:
    void SetInLayout(bool included);
};

/// Offers the tile shop: always showable.
class UIPromoButton_BuyTiles : public UIPromoButton {};

/// Offers to share a picture of the map: showable where a file to share can be written (always on the
/// desktop).
class UIPromoButton_ShareMap : public UIPromoButton {
  public:
    /// Whether a file to share can be written now; unset, it can.
    std::function<bool()> canWriteShareFile;
    bool IsShowableFromSpecialCases() const override;
};

}  // namespace sy
