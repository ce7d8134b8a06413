#pragma once
// EnterLayoutModeButton: the map editor's way in, flagged by the tutorial progress like any such button;
// it is also highlighted while the lucky pull still has predetermined first pulls to give (the gacha's
// number of first pulls is at least the purchases of its shop item so far) and its rigged highlight flags
// hold, so that a player is led to place the tiles those pulls gave.
//
// Fields: those of TutorialFlaggedButton, "highlightIfStillHasRiggedTiles" (the gacha reward's resource
// path), "gachaShopItem" (the resource path of the shop item that sells it, whose purchases are counted),
// "riggedHighlightFlags" (a flag condition).
#include <memory>

#include "playerdata/records/tutorial_flag_condition.h"
#include "tutorials/flagged/tutorial_flagged_button.h"

namespace sy::economy {
class RewardItem_GachaBasic;
class TabbedShopItemData;
}  // namespace sy::economy

namespace sy {

class EnterLayoutModeButton : public TutorialFlaggedButton {
  public:
    std::shared_ptr<const economy::RewardItem_GachaBasic> highlightIfStillHasRiggedTiles;
    std::shared_ptr<const economy::TabbedShopItemData> gachaShopItem;
    TutorialFlagCondition riggedHighlightFlags;

    EnterLayoutModeButton() = default;
    EnterLayoutModeButton(const EnterLayoutModeButton& other);

    void Read(const engine::FieldReader& r);
    bool ShouldElementBeHighlighting() const override;
    /// The gacha still has predetermined first pulls left for the purchases made.
    bool StillHasRiggedPulls() const;
};

}  // namespace sy
