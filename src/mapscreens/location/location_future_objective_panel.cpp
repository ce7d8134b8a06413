/*
 * Shows a countdown to a city's next objective, with one row for a main objective and one for a
 * crash objective. LoadDetails picks which objective applies, if any, and stores it with its kind;
 * UpdateDetails writes the remaining time, and ShowRow picks the row and decides on its purchase
 * tab. Update then repeats UpdateDetails each frame while showing_ is set. When the time runs out,
 * or a tab is bought, the objective system is asked to check for new objectives. The system is
 * fetched through a callback at each use, and a null answer is handled everywhere.
 */
#include "mapscreens/location/location_future_objective_panel.h"

#include "core/time/date_utils.h"
#include "core/time/zintu_time.h"
#include "economy/purchase/easy_purchase_button.h"
#include "economy/screens/shop/shop_widgets.h"
#include "economy/shop/tabbed_shop_item_data.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "engine/ui/text/text.h"
#include "objectives/city_objective.h"
#include "objectives/objective_system_manager.h"
#include "ui/controls/two_tone_button.h"
#include "ui/events/ui_platform_hooks.h"
#include "ui/layout/ui_node.h"
#include "ui/localisation/language/localisation.h"
#include "ui/localisation/language/localised_string.h"
#include "worldmap/city_location.h"
#include "worldmap/locations/map_tile_location.h"

namespace sy {
namespace future_panel_detail {

using engine::Color;
using engine::ui::RectTransform;

engine::ui::Text& FutureRowText(engine::Transform& row, float width, Color colour) {
    RectTransform& rt = UiNode(row, "Label", {0.5f, 0.5f}, {0, 0}, {width, 40});
    auto& text = rt.gameObject().AddComponent<engine::ui::Text>();
    text.SetFontSize(18);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetColor(colour);
    text.SetHorizontalOverflow(engine::ui::HorizontalWrapMode::Wrap);
    // Long translations first wrap to the label's width and are then shrunk, down to size 11 at
    // the least.
    text.SetResizeTextForBestFit(true);
    text.SetBestFitRange(11.0f, 18.0f);
    text.raycastTarget = false;
    return text;
}

engine::GameObject& FutureRow(engine::Transform& parent, const char* name, engine::Vector2 size, Color tint) {
    RectTransform& rt = UiNode(parent, name, {0.5f, 0.5f}, {0, 0}, size);
    auto& image = rt.gameObject().AddComponent<engine::ui::Image>();
    image.SetSprite(engine::ui::UiSprites::Get("panel"));
    image.SetType(engine::ui::Image::Type::Sliced);
    image.SetColor(tint);
    image.raycastTarget = false;
    return rt.gameObject();
}

/// The purchase beside the countdown: a small buy button at the row's right end.
economy::MultiPurchaseButton& FutureRowTab(engine::Transform& row, engine::Vector2 rowSize,
                                           std::shared_ptr<economy::TabbedShopItemData> item) {
    TwoToneButton& face =
        economy::shopui::Button(row, "PurchaseTab", "", {1.0f, 0.5f}, {-62.0f, 0.0f},
                                {112.0f, rowSize.y - 14.0f}, Color(0.32f, 0.70f, 0.38f, 1.0f));
    engine::ui::Text& price = economy::shopui::ButtonLabel(face);
    price.SetFontSize(15);
    price.SetHorizontalOverflow(engine::ui::HorizontalWrapMode::Wrap);
    // The tab stays off until ShowRow has judged whether the offer can be made.
    face.gameObject().SetActive(false);
    auto& easy = face.gameObject().AddComponent<economy::EasyPurchaseButton>();
    easy.button = &face;
    easy.itemToBuy = std::move(item);
    easy.priceLabel.formatString = LocalisedString("UI_Objective_BringNowFor");
    easy.priceLabel.label = &price;
    auto& multi = face.gameObject().AddComponent<economy::MultiPurchaseButton>();
    multi.children = {engine::Ref<economy::EasyPurchaseButtonBase>(&easy)};
    multi.adPurchase = easy;
    // Bind is called once the button, item, price label and children are all set, so it does not
    // meet a half-wired tab.
    multi.Bind();
    return multi;
}

}  // namespace future_panel_detail

using engine::ui::RectTransform;

LocationFutureObjectivePanel& LocationFutureObjectivePanel::Create(
    engine::Transform& parent, engine::Vector2 position, engine::Vector2 size,
    std::function<objectives::ObjectiveSystemManager*()> system,
    std::shared_ptr<economy::TabbedShopItemData> objectiveItem,
    std::shared_ptr<economy::TabbedShopItemData> crashItem) {
    RectTransform& root = UiNode(parent, "LocationFutureObjectivePanel", {0.5f, 1.0f}, position, size);
    auto& panel = root.gameObject().AddComponent<LocationFutureObjectivePanel>();
    panel.objectiveSystem = std::move(system);
    RectTransform& body = UiNode(root.transform(), "Body", {0.5f, 0.5f}, {0, 0}, size);
    panel.body = &body.gameObject();
    // A row's countdown, kept to the row's left part when a purchase stands beside it; its tab when bought
    // asks the objective system to open the objective, which the window then shows in the countdown's place.
    const auto row = [&](const char* name, engine::Color tint, engine::Color ink,
                         std::shared_ptr<economy::TabbedShopItemData> item,
                         engine::Ref<engine::ui::Text>& label,
                         engine::Ref<economy::MultiPurchaseButton>& tabRef) -> engine::GameObject& {
        engine::GameObject& made = future_panel_detail::FutureRow(body.transform(), name, size, tint);
        // A purchase takes 122 units off the label's width, and the shift below by half of that,
        // 61, keeps the left edge in place. In a row 400 wide the plain label is 376 wide with a
        // margin of 12; beside a tab it is 254 wide, centred at 139, and still starts at 12.
        label = &future_panel_detail::FutureRowText(made.transform(), item ? size.x - 146 : size.x - 24, ink);
        // Without an item the tab ref stays unset, which ShowRow takes as nothing to offer.
        if (!item) return made;
        RectTransform::Of(label->gameObject()).SetAnchoredPosition({-61.0f, 0.0f});
        economy::MultiPurchaseButton& tab =
            future_panel_detail::FutureRowTab(made.transform(), size, std::move(item));
        tabRef = &tab;
        engine::Ref<economy::MultiPurchaseButton> tabHandle(&tab);
        // The handler holds the panel by reference, so the subscription must not outlive it:
        // OnDestroy clears the set. The tab is passed as a Ref, which can be checked when the
        // event arrives.
        panel.tabSubscriptions_ += tab.OnCompletedPurchase.Subscribe(
            [&panel, tabHandle](bool bought) { panel.OnTabPurchased(tabHandle, bought); });
        return made;
    };
    panel.objectiveRowPanel =
        &row("ObjectiveRow", {0.17f, 0.24f, 0.33f, 1.0f}, {0.85f, 0.89f, 0.94f, 1.0f},
             std::move(objectiveItem), panel.standardObjectiveLabel, panel.objectivePurchaseTab);
    panel.crashRowPanel = &row("CrashRow", {0.36f, 0.20f, 0.17f, 1.0f}, {0.99f, 0.84f, 0.62f, 1.0f},
                               std::move(crashItem), panel.customObjectiveLabel, panel.crashPurchaseTab);
    // Here and in Hide only the body is switched off; the panel's own object stays active.
    panel.body->SetActive(false);
    return panel;
}

void LocationFutureObjectivePanel::OnTabPurchased(engine::Ref<economy::MultiPurchaseButton> tab,
                                                  bool bought) {
    // The tab is put away whatever the outcome; only a completed purchase goes on to the objective
    // system.
    if (economy::MultiPurchaseButton* t = tab.Get()) t->HidePanel();
    if (!bought) return;
    if (objectives::ObjectiveSystemManager* s = objectiveSystem ? objectiveSystem() : nullptr)
        s->CheckForNewObjectives();
}

// Tries the cases in order and stops at the first that fits: no system, a custom objective already
// here, an active objective that is or can be opened, the main series' next objective, then a
// planned crash objective. Null or a location that is no city falls through to Hide.
void LocationFutureObjectivePanel::LoadDetails(const MapTileLocation* location) {
    objectives::ObjectiveSystemManager* system = objectiveSystem ? objectiveSystem() : nullptr;
    const CityLocation* city =
        location && location->isCity && location->locationData ? location->locationData.get() : nullptr;
    // Hide does not clear these, so they are reset first; otherwise an early return would leave
    // the previous city's objective readable through nextObjective().
    nextObjective_.reset();
    custom_ = false;
    if (!system) {
        Hide();
        return;
    }
    if (city && system->HasCustomObjectiveAtLocation(*city)) {
        Hide();
        return;
    }
    if (city) {
        // An objective that is open (shown by the objective panel) or may open now needs no countdown.
        objectives::CityObjective* active = system->GetHighestPriorityHomeCityObjective(*city);
        // CheckToOpenObjective is reached only for an objective that is not open yet.
        if (active && (active->IsOpened() || system->CheckToOpenObjective(*active))) {
            Hide();
            return;
        }
    }
    const std::shared_ptr<const CityLocation> future = system->GetFutureObjectiveLocation();
    // Compares addresses: the main series counts only when its next city is this very object. If
    // no objective comes back for it, the crash case below still gets its turn.
    if (city && future.get() == city) {
        nextObjective_ = system->GetFutureObjectiveForLocation(*city);
        if (nextObjective_) {
            // If the time is already up, this clears nextObjective_ and hides the body; the
            // ShowRow call after it then only sets rows inside the hidden body.
            UpdateDetails();
            ShowRow(false);
            return;
        }
    }
    if (city && system->HasFutureCustomObjective(*city)) {
        for (auto& [preview, time] : system->GetFutureCustomObjectivesToBeShown(*city)) {
            // Previews of other kinds are passed over, and the first crash objective in the
            // system's order is taken.
            if (!preview || !preview->data().IsCrashObjective()) continue;
            nextObjective_ = preview;
            custom_ = true;
            // The kind and the time must be stored before UpdateDetails, which reads both to work
            // out the time left and choose the label.
            customTime_ = time;
            UpdateDetails();
            ShowRow(true);
            return;
        }
    }
    Hide();
}

TimeSpan LocationFutureObjectivePanel::TimeRemainingTillNextObjective() const {
    const objectives::ObjectiveSystemManager* system = objectiveSystem ? objectiveSystem() : nullptr;
    // A crash objective carries its own time, so it is tested before the system, which it does not
    // need. For a main objective a missing system gives zero, which UpdateDetails treats as due.
    if (custom_) return customTime_ - ZintuTime::UtcNow();
    if (!system) return TimeSpan{0};
    return system->GetFutureObjectiveTimeUTC() - ZintuTime::UtcNow();
}

void LocationFutureObjectivePanel::Update() {
    if (showing_) UpdateDetails();
}

void LocationFutureObjectivePanel::UpdateDetails() {
    if (!nextObjective_) {
        Hide();
        return;
    }
    const TimeSpan left = TimeRemainingTillNextObjective();
    if (left <= TimeSpan{0}) {
        // The objective is dropped and the panel hidden before the system is asked. With showing_
        // false, the next Update does not ask again, and if the check leads back to LoadDetails,
        // what that shows is not hidden afterwards.
        nextObjective_.reset();
        Hide();
        if (objectives::ObjectiveSystemManager* system = objectiveSystem ? objectiveSystem() : nullptr)
            system->CheckForNewObjectives();
        return;
    }
    engine::ui::Text* label = custom_ ? customObjectiveLabel.Get() : standardObjectiveLabel.Get();
    const std::string shown = Localisation::Format(
        custom_ ? "UI_Objective_NextCrashIn" : "UI_Objective_NextIn", {DateUtils::ToPrettyString(left)});
    // This runs every frame, but the label is only touched when the formatted time really differs.
    if (label && label->text() != shown) label->SetText(shown);
    showing_ = true;
    if (engine::GameObject* b = body.Get()) b->SetActive(true);
}

void LocationFutureObjectivePanel::ShowRow(bool crash) {
    crashRow_ = crash;
    if (engine::GameObject* row = objectiveRowPanel.Get()) row->SetActive(!crash);
    if (engine::GameObject* row = crashRowPanel.Get()) row->SetActive(crash);
    economy::MultiPurchaseButton* tab = crash ? crashPurchaseTab.Get() : objectivePurchaseTab.Get();
    if (!tab) return;
    // A crash objective is only offered when it allows its rounds to be bought. The null test
    // matters because UpdateDetails may just have cleared an objective that fell due.
    if (crash && (!nextObjective_ || !nextObjective_->canPurchaseRounds)) {
        tab->SetShowing(false);
        return;
    }
    // Judged when details are loaded, not on every frame of the countdown.
    tab->SetShowing(tab->CanAfford() && UIPlatformHooks::NetworkReachable());
}

// Stops the per-frame updates but keeps nextObjective_; a caller that is done with the objective
// resets it itself.
void LocationFutureObjectivePanel::Hide() {
    showing_ = false;
    if (engine::GameObject* b = body.Get()) b->SetActive(false);
}

}  // namespace sy
