/*
 * Adds a waiting period to the base button, whose own rules still apply. UpdateAvailability runs
 * the base refresh, then switches the two object lists over and hides both behind a spinner.
 * Update reads the wait each frame, writing the countdown while time remains and refreshing once
 * when it runs out. A time stamp per item in the save decides whether Start flashes the button.
 */
#include "economy/purchase/time_limited_purchase_button.h"

#include <chrono>

#include "core/time/zintu_time.h"
#include "economy/shop/tabbed_shop_item_data.h"
#include "engine/object/game_object.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/text/text.h"
#include "playerdata/save/active_save.h"
#include "playerdata/save/player_data_store.h"
#include "ui/controls/two_tone_button.h"
#include "ui/localisation/language/localisation.h"

namespace sy::economy {

namespace {

// Fractions are kept, so a wait of 0.5 seconds still counts as above zero.
double TimeLimitedWaitSeconds(const TabbedShopItemData& item) {
    return std::chrono::duration<double>(item.timeLeftUntilPurchase()).count();
}

}  // namespace

bool TimeLimitedPurchaseButton::AvailableNow() const {
    return itemToBuy && itemToBuy->IsTimeLimitedPurchaseAvailable();
}

// The limit is 10 * 3600 = 36000 seconds: 11 hours (39600) passes outright, while 9 hours, or
// exactly 10, is left to the base check. The base IsAvailable sees this answer too, so
// AvailableNow is what keeps a waiting item unpressable.
bool TimeLimitedPurchaseButton::CanAfford() const {
    if (itemToBuy && TimeLimitedWaitSeconds(*itemToBuy) > ALWAYS_AFFORDABLE_WAIT_HOURS * 3600.0) return true;
    return SimplePurchaseButton::CanAfford();
}

bool TimeLimitedPurchaseButton::IsAvailable() const {
    return SimplePurchaseButton::IsAvailable() && AvailableNow();
}

std::string TimeLimitedPurchaseButton::itemSeenSaveKey() const {
    return "seen_" + (itemToBuy ? itemToBuy->name : std::string());
}

DateTime TimeLimitedPurchaseButton::lastSeenTheButtonTime() const {
    PlayerDataStore* save = ActiveSave();
    return save ? save->GetTimeStamp(itemSeenSaveKey()) : DateTime();
}

void TimeLimitedPurchaseButton::Start() {
    SimplePurchaseButton::Start();
    UpdateAvailability();
    // Back on offer since the player last looked: the button flashes once to say so.
    if (itemToBuy && lastSeenTheButtonTime() < itemToBuy->lastPurchaseTime() && AvailableNow()) {
        if (TwoToneButton* b = button.Get()) b->StartFlashing();
        if (PlayerDataStore* save = ActiveSave()) save->SetTimeStamp(itemSeenSaveKey(), ZintuTime::UtcNow());
    }
}

void TimeLimitedPurchaseButton::OnEnable() {
    SimplePurchaseButton::OnEnable();
    hasUpdatedAvailability_ = false;
    UpdateAvailability();
}

void TimeLimitedPurchaseButton::UpdateAvailability() {
    SimplePurchaseButton::UpdateAvailability();
    const bool available = AvailableNow();
    for (const auto& go : showWhenAvailable)
        if (engine::GameObject* o = go.Get()) o->SetActive(available);
    for (const auto& go : showWhenNotAvailable)
        if (engine::GameObject* o = go.Get()) o->SetActive(!available);
    if (available)
        if (engine::ui::RectTransform* rt = textTransform.Get()) {
            // Inset from the parent's left edge, the price text keeps clear of the available marker.
            rt->SetAnchorMin({0.0f, rt->anchorMin().y});
            rt->SetAnchorMax({0.0f, rt->anchorMax().y});
            rt->SetPivot({0.0f, rt->pivot().y});
            rt->SetAnchoredPosition({leftTextMarginWhenNotHidden, rt->anchoredPosition().y});
            // With both anchors at x 0 the size delta is the width itself: a textWidth of 200 and
            // a margin of 40 give a text 160 wide, starting 40 in.
            rt->SetSizeDelta({textWidth - leftTextMarginWhenNotHidden, rt->sizeDelta().y});
        }
    // Must follow the switching above, which would show one of the lists again. The base shows the
    // spinner for a running purchase and for an unavailable advert, so both cases land here.
    if (const engine::GameObject* s = spinner.Get(); s && s->activeSelf()) {
        for (const auto& go : showWhenAvailable)
            if (engine::GameObject* o = go.Get()) o->SetActive(false);
        for (const auto& go : showWhenNotAvailable)
            if (engine::GameObject* o = go.Get()) o->SetActive(false);
    }
}

void TimeLimitedPurchaseButton::Update() {
    SimplePurchaseButton::Update();
    if (!itemToBuy) return;
    const double wait = TimeLimitedWaitSeconds(*itemToBuy);
    if (wait > 0.0) {
        if (engine::ui::Text* text = countdownText.Get()) {
            const Duration left = Duration::FromSeconds(wait);
            // The text is set only when its wording would change; shownCountdown_ forces the first
            // write, when there is no earlier time to compare with.
            if (!shownCountdown_ || Localisation::NeedNewFormattedtime(lastDisplayedTime_, left)) {
                text->SetText(Localisation::GetFormattedTime(left));
                lastDisplayedTime_ = left;
                shownCountdown_ = true;
            }
        }
        // Re-armed on each waiting frame, so the end of the wait brings one refresh, not one per
        // frame.
        hasUpdatedAvailability_ = false;
    } else if (!hasUpdatedAvailability_) {
        hasUpdatedAvailability_ = true;
        UpdateAvailability();
    }
}

void TimeLimitedPurchaseButton::OnPurchaseResult(bool success) {
    if (TwoToneButton* b = button.Get()) b->StopFlashing();
    // The last displayed time belongs to the previous wait, so the next countdown is written
    // afresh.
    shownCountdown_ = false;
    SimplePurchaseButton::OnPurchaseResult(success);
}

}  // namespace sy::economy
