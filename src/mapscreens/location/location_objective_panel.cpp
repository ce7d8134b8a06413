/*
 * Builds the card for a city's leading objective and runs the timed sequences that pay out a
 * completed objective or close a failed single attempt. LoadDetails picks the objective, fills the
 * card and starts a sequence when one is due; later changes arrive through the objective's events.
 * The panel keeps the objective's id and home city and looks the objective up again at each use,
 * since it may be gone by then. During a sequence finishingId_ stops the same objective from being
 * loaded again, and the map's controls stay blocked until the sequence ends or the panel is
 * disabled.
 */
#include "mapscreens/location/location_objective_panel.h"

#include <algorithm>

#include "economy/purchase/easy_purchase_button.h"
#include "economy/shop/queued_container_display.h"
#include "economy/shop/tabbed_shop_item_data.h"
#include "engine/anim/animation.h"
#include "engine/anim/animation_event.h"
#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "engine/ui/text/text.h"
#include "mapscreens/states/state_location_detail.h"
#include "objectives/city_objective.h"
#include "objectives/city_objective_descriptions.h"
#include "objectives/objective_catalogue.h"
#include "objectives/objective_progress_record.h"
#include "objectives/objective_system_manager.h"
#include "playerdata/player_progression.h"
#include "presentation/audio/cues/play_sfx_group_on_animation_event.h"
#include "presentation/audio/cues/sfx_events.h"
#include "tiles/map_context.h"
#include "ui/controls/two_tone_button.h"
#include "ui/layout/ui_node.h"
#include "ui/localisation/language/localisation.h"
#include "worldmap/camera/world_panning.h"
#include "worldmap/cell_object.h"
#include "worldmap/city_location.h"
#include "worldmap/drawing/map_location_base.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/network/world_map_locations.h"

namespace sy {
namespace objective_panel_detail {

using engine::Color;
using engine::ui::RectTransform;

// The four CARD colours follow the panel's look in SetLook; this plain one also backs the skip
// offer, which hides the lines beneath it.
const Color CARD{0.20f, 0.27f, 0.37f, 1.0f};
const Color CARD_DONE{0.22f, 0.47f, 0.29f, 1.0f};
const Color CARD_FAILED{0.55f, 0.22f, 0.22f, 1.0f};
const Color CARD_CLAIMED{0.50f, 0.42f, 0.18f, 1.0f};
const Color INK{0.96f, 0.95f, 0.90f, 1.0f};
const Color SOFT{0.76f, 0.81f, 0.87f, 1.0f};
const Color GOLD{0.99f, 0.84f, 0.40f, 1.0f};
const Color TRACK{0.10f, 0.14f, 0.20f, 1.0f};
const Color FILL{0.40f, 0.78f, 0.45f, 1.0f};
const Color ALERT{0.98f, 0.58f, 0.34f, 1.0f};

// Adds a wrapping label whose text may shrink from `size` down to 11 to fit its box, so `size`
// must not be below 11 or the range would be upside down.
engine::ui::Text& PanelText(RectTransform& rt, float size, Color colour, engine::TextAnchor anchor) {
    auto& text = rt.gameObject().AddComponent<engine::ui::Text>();
    text.SetFontSize(size);
    text.SetAlignment(anchor);
    text.SetColor(colour);
    text.SetHorizontalOverflow(engine::ui::HorizontalWrapMode::Wrap);
    text.SetResizeTextForBestFit(true);
    text.SetBestFitRange(11.0f, size);
    // Labels take no raycasts, so a caption laid over a button does not catch the tap meant for
    // the button.
    text.raycastTarget = false;
    return text;
}

// Adds a tinted backing. Sliced drawing keeps the sprite's corners in shape, so one sprite serves
// the tall card and the thin progress bar alike.
engine::ui::Image& Panel(RectTransform& rt, Color colour) {
    auto& image = rt.gameObject().AddComponent<engine::ui::Image>();
    image.SetSprite(engine::ui::UiSprites::Get("panel"));
    image.SetType(engine::ui::Image::Type::Sliced);
    image.SetColor(colour);
    image.raycastTarget = false;
    return image;
}

}  // namespace objective_panel_detail

namespace opd = objective_panel_detail;

// The tick clip's landing event.
SY_REGISTER_ANIMATION_EVENT(LocationObjectivePanel, "DoOnTickLanded",
                            [](LocationObjectivePanel& p, const engine::AnimationEvent&) {
                                // The clip finds this handler by its name, so the string must
                                // match the event in the clip. StampTick makes the same call
                                // itself when no clip plays.
                                p.DoOnTickLanded();
                            });

using engine::Vector2;
using engine::ui::RectTransform;
using objectives::CityObjective;
using ProgressState = ObjectiveProgress::State;

// Builds the card with its body hidden; the skip button and its offer come later, from
// SetSkipItem. The `services` are functions asked at each use, and an empty one or a null result
// just leaves its part of the work out.
LocationObjectivePanel& LocationObjectivePanel::Create(engine::Transform& parent, Vector2 position,
                                                       Vector2 size, Services services) {
    RectTransform& root = UiNode(parent, "LocationObjectivePanel", {0.5f, 1.0f}, position, size);
    auto& panel = root.gameObject().AddComponent<LocationObjectivePanel>();
    panel.services = std::move(services);
    // The body holds every visual; the panel's own object stays active so its sequences keep running
    // while nothing shows.
    RectTransform& body = UiNode(root.transform(), "Body", {0.5f, 0.5f}, {0, 0}, size);
    panel.body = &body.gameObject();
    panel.background = &opd::Panel(body, opd::CARD);

    const float w = size.x - 24.0f;
    RectTransform& heading = UiNode(body.transform(), "Heading", {0.5f, 1.0f}, {0, -16}, {w, 22});
    auto& headingText = opd::PanelText(heading, 15, opd::GOLD, engine::TextAnchor::MiddleLeft);
    headingText.SetBold(true);
    headingText.SetText(Localisation::GetString("UI_Objective_Heading"));

    // Clear of the skip button at the top right.
    RectTransform& single = UiNode(body.transform(), "SingleAttempt", {0.5f, 1.0f}, {-45, -16}, {w - 90, 22});
    opd::PanelText(single, 14, opd::ALERT, engine::TextAnchor::MiddleRight)
        .SetText(Localisation::GetString("UI_Objective_SingleAttempt"));
    panel.singleAttemptObjectiveParent = &single.gameObject();

    RectTransform& description = UiNode(body.transform(), "Description", {0.5f, 1.0f}, {0, -52}, {w, 46});
    panel.objectiveLabel = &opd::PanelText(description, 18, opd::INK, engine::TextAnchor::MiddleLeft);

    RectTransform& bar = UiNode(body.transform(), "Progress", {0.5f, 1.0f}, {0, -88}, {w, 12});
    opd::Panel(bar, opd::TRACK);
    RectTransform& fill = UiNode(bar.transform(), "Fill", {0.0f, 0.5f}, {0, 0}, {w, 12});
    // With the pivot at the left end, a change of width in UpdateDetails moves only the right end
    // of the bar.
    fill.SetPivot({0.0f, 0.5f});
    auto& fillImage = fill.gameObject().AddComponent<engine::ui::Image>();
    fillImage.SetSprite(engine::ui::UiSprites::Get("white"));
    fillImage.SetColor(opd::FILL);
    fillImage.raycastTarget = false;
    // UpdateDetails hides the bar through this object and also reads the full width from it, so it
    // must stay the track and not the fill.
    panel.progressBar = &bar.gameObject();
    panel.progressFill = &fillImage;

    RectTransform& status = UiNode(body.transform(), "Status", {0.5f, 1.0f}, {0, -110}, {w, 22});
    panel.statusLabel = &opd::PanelText(status, 16, opd::SOFT, engine::TextAnchor::MiddleLeft);
    panel.statusLabel->SetBold(true);

    RectTransform& reward = UiNode(body.transform(), "Reward", {0.5f, 1.0f}, {0, -134}, {w, 22});
    panel.rewardLabel = &opd::PanelText(reward, 16, opd::GOLD, engine::TextAnchor::MiddleLeft);
    // Kept beside the label because UpdateDetails hides the line through it and ClaimOnWorldMap
    // hands it to ClaimRewards.
    panel.rewardTransform = &reward.transform();

    // The tick stamped on a completed objective, in the card's top right corner; its clip plays on the
    // panel's own object, which also carries the sound its events ask for.
    RectTransform& tick = UiNode(body.transform(), "Tick", {1.0f, 1.0f}, {-30, -30}, {44, 44});
    auto& tickImage = tick.gameObject().AddComponent<engine::ui::Image>();
    tickImage.SetSprite(engine::ui::UiSprites::Get("checkmark"));
    tickImage.SetColor(opd::GOLD);
    tickImage.raycastTarget = false;
    tick.gameObject().SetActive(false);
    panel.tick = &tick.gameObject();
    auto& animation = root.gameObject().AddComponent<engine::Animation>();
    // The clip must wait for StampTick; playing by itself it would stamp a tick on an objective
    // still in progress.
    animation.playAutomatically = false;
    if (auto clip = engine::Resources::Load<engine::AnimationClip>(TICK_CLIP)) animation.SetClip(clip);
    root.gameObject().AddComponent<PlaySFXGroupOnAnimationEvent>();
    // The warning has the same place and size as the status line, so ShowDifficultyWarning hides
    // that line while the warning shows.
    RectTransform& warning = UiNode(body.transform(), "DifficultyWarning", {0.5f, 1.0f}, {0, -110}, {w, 22});
    panel.difficultyWarningLabel = &opd::PanelText(warning, 15, opd::ALERT, engine::TextAnchor::MiddleRight);
    panel.difficultyWarningLabel->SetBold(true);
    warning.gameObject().SetActive(false);
    // The event does not belong to this panel and the callback holds a reference to it, so the
    // subscription is kept in a member that OnDestroy empties.
    panel.difficultyBlocked_ = MapLocationBase::OnLowerDifficultyBlockedByObjective().Subscribe(
        [&panel](int minimum) { panel.ShowDifficultyWarning(minimum); });

    panel.body->SetActive(false);
    return panel;
}

// Adds the skip button and its offer, once: without a body or an item, or when the offer already
// exists, the call changes nothing. The rest of the panel works without them, as each use checks
// the refs first.
void LocationObjectivePanel::SetSkipItem(std::shared_ptr<economy::TabbedShopItemData> item) {
    engine::GameObject* bodyObject = body.Get();
    if (!bodyObject || !item || finishObjectiveButton.Get()) return;
    RectTransform& bodyRect = RectTransform::Of(*bodyObject);
    const float w = bodyRect.sizeDelta().x - 24.0f;
    // The small "Skip" at the top right, beside the heading.
    RectTransform& open = UiNode(bodyObject->transform(), "SkipButton", {1.0f, 1.0f}, {-52, -16}, {84, 26});
    auto& openImage = open.gameObject().AddComponent<engine::ui::Image>();
    openImage.SetSprite(engine::ui::UiSprites::Get("button"));
    openImage.SetType(engine::ui::Image::Type::Sliced);
    auto& openButton = open.gameObject().AddComponent<TwoToneButton>();
    openButton.targetGraphic = &openImage;
    openButton.colors.normalColor = opd::ALERT;
    openButton.colors.highlightedColor = opd::GOLD;
    RectTransform& openText = UiNode(open.transform(), "Text", {0.5f, 0.5f}, {0, 0}, {80, 26});
    auto& openLabel = opd::PanelText(openText, 14, engine::Color::White(), engine::TextAnchor::MiddleCenter);
    openLabel.SetBold(true);
    openLabel.SetText(Localisation::GetString("UI_Objective_Skip"));
    openSkipPanelButton = openButton;
    skipSubscriptions_ += openButton.onClick.Subscribe([this] { OpenSkipPanel(); });

    // The offer over the status and reward lines while it is open.
    RectTransform& offer = UiNode(bodyObject->transform(), "SkipOffer", {0.5f, 1.0f}, {0, -122}, {w, 44});
    opd::Panel(offer, opd::CARD);
    RectTransform& buy = UiNode(offer.transform(), "Buy", {0.5f, 0.5f}, {0, 0}, {w - 8, 38});
    auto& buyImage = buy.gameObject().AddComponent<engine::ui::Image>();
    buyImage.SetSprite(engine::ui::UiSprites::Get("button"));
    buyImage.SetType(engine::ui::Image::Type::Sliced);
    auto& buyButton = buy.gameObject().AddComponent<TwoToneButton>();
    buyButton.targetGraphic = &buyImage;
    buyButton.colors.normalColor = opd::FILL;
    RectTransform& buyText = UiNode(buy.transform(), "Price", {0.5f, 0.5f}, {0, 0}, {w - 16, 38});
    auto& price = opd::PanelText(buyText, 16, engine::Color::White(), engine::TextAnchor::MiddleCenter);
    price.SetBold(true);
    auto& easy = buy.gameObject().AddComponent<economy::EasyPurchaseButton>();
    easy.button = buyButton;
    easy.itemToBuy = std::move(item);
    easy.panel = &offer.gameObject();
    easy.priceLabel.formatString = LocalisedString("UI_Objective_SkipFor");
    easy.priceLabel.label = price;
    auto& multi = offer.gameObject().AddComponent<economy::MultiPurchaseButton>();
    // The offer has a single way to pay, so the same button is the only child and the adPurchase
    // too; both are set before Bind.
    multi.children = {engine::Ref<economy::EasyPurchaseButtonBase>(&easy)};
    multi.adPurchase = easy;
    multi.Bind();
    finishObjectiveButton = multi;
    // The objective being skipped is recorded and saved at once when the purchase begins, so the
    // record does not depend on a later save while the purchase is still under way.
    skipSubscriptions_ += multi.OnBeganPurchase.Subscribe([this] {
        objectives::ObjectiveSystemManager* system = System();
        const CityObjective* objective = currentObjective();
        if (!system || !objective) return;
        system->StorePendingSkipPurchase(*objective);
        if (PlayerProgression* progression = PlayerProgression::instance()) progression->SaveImmediately();
    });
    // The flag is ignored: whatever it says, the offer closes and the button is worked out again.
    // Nothing here finishes the objective; the panel reacts when its state changes, in
    // HandleStateChanged.
    skipSubscriptions_ += multi.OnCompletedPurchase.Subscribe([this](bool) {
        if (economy::MultiPurchaseButton* m = finishObjectiveButton.Get()) m->HidePanel();
        RefreshSkipButton();
    });
    // Both start hidden: Show decides whether the button appears, and a tap on it opens the offer.
    offer.gameObject().SetActive(false);
    open.gameObject().SetActive(false);
}

// Switches the button and the offer together, without asking whether a skip is possible. Show
// follows it with RefreshSkipButton, while the finishing sequences use it to take both away.
void LocationObjectivePanel::SetSkipUIActive(bool active) {
    if (TwoToneButton* open = openSkipPanelButton.Get()) open->gameObject().SetActive(active);
    if (economy::MultiPurchaseButton* offer = finishObjectiveButton.Get())
        offer->gameObject().SetActive(active);
}

// Needs an offer, enough to pay for it, and a current objective that the system allows to be
// skipped. It is false once SetCurrent has cleared the objective, as during a claim.
bool LocationObjectivePanel::IsObjectiveSkippable() const {
    const economy::MultiPurchaseButton* offer = finishObjectiveButton.Get();
    const objectives::ObjectiveSystemManager* system = System();
    const CityObjective* objective = currentObjective();
    return offer && system && objective && offer->CanAfford() && system->CanSkipObjective(objective);
}

// Without a current objective the button is left as it is, so code that clears the objective has
// to hide the button itself through SetSkipUIActive.
void LocationObjectivePanel::RefreshSkipButton() {
    TwoToneButton* open = openSkipPanelButton.Get();
    if (!open || !currentObjective()) return;
    const economy::MultiPurchaseButton* offer = finishObjectiveButton.Get();
    // The button and the open offer exclude each other: while the offer shows, the button stays
    // hidden even if the objective can be skipped.
    const bool show = IsObjectiveSkippable() && !(offer && offer->IsPanelShowing());
    if (open->gameObject().activeSelf() != show) open->gameObject().SetActive(show);
}

void LocationObjectivePanel::OpenSkipPanel() {
    economy::MultiPurchaseButton* offer = finishObjectiveButton.Get();
    if (!offer) return;
    offer->ShowPanel();
    if (TwoToneButton* open = openSkipPanelButton.Get()) open->gameObject().SetActive(false);
    // The old timer is stopped first; otherwise one left from an earlier opening could close this
    // offer too soon.
    engine::StopRoutine(skipCloseRoutine_);
    skipCloseRoutine_ = engine::StartRoutine(*this, CloseSkipPanelLater());
}

engine::Routine LocationObjectivePanel::CloseSkipPanelLater() {
    for (;;) {
        // Each look comes a whole delay after the last: with a delay of 3 seconds and the button
        // held at second 3, the next look is at second 6. The offer is fetched again after every
        // wait because it may have gone meanwhile.
        co_await engine::WaitSeconds{delayToCloseSkipPanel};
        const economy::MultiPurchaseButton* offer = finishObjectiveButton.Get();
        if (!offer || !offer->IsPressed()) break;  // held: it looks again later
    }
    if (economy::MultiPurchaseButton* offer = finishObjectiveButton.Get()) offer->HidePanel();
    RefreshSkipButton();
}

// Answers a refused choice of a lower difficulty. `minimumDifficulty` is an index from 0 into the
// difficulty names: with the default keys, 1 names UI_Difficulty_Hard.
void LocationObjectivePanel::ShowDifficultyWarning(int minimumDifficulty) {
    if (!currentObjective()) return;
    engine::ui::Text* label = difficultyWarningLabel.Get();
    if (!label) return;
    // Used when there is no system, no catalogue or an empty list of names. The order matters, as
    // the difficulty is the index.
    static const std::vector<std::string> DEFAULT_DIFFICULTY_KEYS = {
        "UI_Difficulty_Normal", "UI_Difficulty_Hard", "UI_Difficulty_Chaos", "UI_Difficulty_ChaosPlus"};
    const objectives::ObjectiveSystemManager* system = System();
    const objectives::CityObjectiveDescriptions* descriptions =
        system && system->catalogue ? system->catalogue->descriptions.get() : nullptr;
    const std::vector<std::string>& keys = descriptions && !descriptions->difficultyStrings.empty()
                                               ? descriptions->difficultyStrings
                                               : DEFAULT_DIFFICULTY_KEYS;
    // The check must come before the cast below, which would turn a negative difficulty into a
    // huge index.
    if (minimumDifficulty < 0 || minimumDifficulty >= static_cast<int>(keys.size())) {
        engine::Log::Error("No difficulty text for difficulty {0}", minimumDifficulty);
        return;
    }
    label->SetText(
        Localisation::Format("UI_Objective_DifficultyWarning",
                             {Localisation::GetString(keys[static_cast<std::size_t>(minimumDifficulty)])}));
    label->gameObject().SetActive(true);
    // The status line gives way to the warning while it shows.
    if (engine::ui::Text* status = statusLabel.Get()) status->gameObject().SetActive(false);
    // A repeated warning starts its time afresh; without the stop, the first timer would hide the
    // second warning early.
    engine::StopRoutine(warningRoutine_);
    warningRoutine_ = engine::StartRoutine(*this, HideDifficultyWarningLater());
}

engine::Routine LocationObjectivePanel::HideDifficultyWarningLater() {
    co_await engine::WaitSeconds{difficultyWarningSeconds};
    if (engine::ui::Text* label = difficultyWarningLabel.Get()) label->gameObject().SetActive(false);
    // UpdateDetails and SetLook go on writing to the status line while it is hidden, so it returns
    // with its current text and colour.
    if (engine::ui::Text* status = statusLabel.Get()) status->gameObject().SetActive(true);
}

// Asks for the manager anew on every call and may give null, so callers have to check the result.
objectives::ObjectiveSystemManager* LocationObjectivePanel::System() const {
    return services.objectives ? services.objectives() : nullptr;
}

// Turns a kept id back into the objective as it is now, or null when it is no longer found. An id
// of 0 stands for no objective. The city's leading objective counts only when its id matches;
// otherwise the search by id decides.
CityObjective* LocationObjectivePanel::Resolve(int id, const CityLocation* home) const {
    objectives::ObjectiveSystemManager* system = System();
    if (!system || id == 0) return nullptr;
    // A custom objective is found through its city only; the lists' objectives by their id.
    if (home)
        if (CityObjective* active = system->GetHighestPriorityHomeCityObjective(*home);
            active && active->data().uniqueId == id)
            return active;
    return system->FindObjectiveByID(id);
}

// A fresh lookup each time. Do not hold the pointer across a co_await, as the objective may be
// gone when the routine resumes; keep the id and call Resolve again.
CityObjective* LocationObjectivePanel::currentObjective() const {
    return Resolve(currentId_, currentHome_.get());
}

// Moves the panel to another objective, or to none on null. The old subscriptions go first, so the
// former objective can no longer reach the panel. The card itself is not touched: callers fill or
// hide it.
void LocationObjectivePanel::SetCurrent(CityObjective* objective) {
    stateChanged_.Reset();
    progressUpdated_.Reset();
    currentId_ = objective ? objective->data().uniqueId : 0;
    currentHome_ = objective ? objective->data().fromLocation : nullptr;
    if (!objective) return;
    stateChanged_ = objective->OnStateChanged.Subscribe([this](CityObjective& o) { HandleStateChanged(o); });
    progressUpdated_ = objective->OnProgressUpdated.Subscribe([this](CityObjective& o) {
        if (o.data().uniqueId == currentId_) UpdateDetails(o);
    });
}

// Shows the leading objective of `city`. A null location, one that is not a city, missing city
// data or a city without an objective all hide the card.
void LocationObjectivePanel::LoadDetails(const MapTileLocation* city) {
    waitingForTutorial_ = false;
    objectives::ObjectiveSystemManager* system = System();
    CityObjective* objective = nullptr;
    if (city && city->isCity && city->locationData && system)
        objective = system->GetHighestPriorityHomeCityObjective(*city->locationData);
    // A sequence finishing this very objective keeps the panel; loading it again would finish it twice.
    if (objective && objective->data().uniqueId == finishingId_) return;
    // Must come before Show, which looks up the current objective and does nothing without one.
    SetCurrent(objective);
    if (!objective) {
        Hide();
        return;
    }
    UpdateDetails(*objective);
    // While the map tutorial is queued or running, its objective stays current but hidden, and the
    // flag has Update bring it up afterwards. Hide comes after UpdateDetails, so the card is
    // already filled.
    if (objective->data().uniqueId == TUTORIAL_OBJECTIVE_ID && services.mapTutorialQueuedOrRunning &&
        services.mapTutorialQueuedOrRunning()) {
        Hide();
        waitingForTutorial_ = true;
        return;
    }
    Show();
    if (system) system->MarkObjectiveSeen(city->locationData.get(), *objective);
    // Completion is tested before the single attempt rule, so an attempt that succeeded is paid
    // out and not closed as failed.
    if (objective->progress() && objective->progress()->completed()) {
        ClaimReward();
    } else if (system && system->ShouldCloseSingleAttemptObjective(*objective)) {
        RemoveAndHideObjective();
    }
}

// Polls for the end of the map tutorial and does nothing when none is awaited. The objective is
// looked up again because it may have changed or gone during the wait.
void LocationObjectivePanel::Update() {
    if (!waitingForTutorial_) return;
    if (services.mapTutorialQueuedOrRunning && services.mapTutorialQueuedOrRunning()) return;
    waitingForTutorial_ = false;
    if (CityObjective* objective = currentObjective()) {
        UpdateDetails(*objective);
        Show();
    }
}

// Forgets the objective but leaves the card's look alone. A claim already running carries on,
// since it works from its own copy of the id and city.
void LocationObjectivePanel::Unload() {
    waitingForTutorial_ = false;
    SetCurrent(nullptr);
}

// Fills the card from the objective's present state without showing it. An objective without a
// progress record counts as not completed, with 0 reached.
void LocationObjectivePanel::UpdateDetails(const CityObjective& objective) {
    const auto& progress = objective.progress();
    const bool completed = progress && progress->completed();
    if (engine::ui::Text* t = objectiveLabel.Get())
        t->SetText(objectives::CityObjectiveDescriptions::GetDescriptionText(objective));
    if (engine::GameObject* single = singleAttemptObjectiveParent.Get())
        single->SetActive(objective.data().isSingleAttemptObjective);
    // A count to reach shows as a bar; an objective of one event (finish a day) has none.
    const int target = objective.data().X;
    const int reached = progress ? progress->get().varXProgress : 0;
    // A target of 5 shows a bar and numbers; a target of 1 or less shows only the in-progress
    // text.
    const bool counted = target > 1;
    if (engine::GameObject* bar = progressBar.Get()) bar->SetActive(counted);
    if (engine::ui::Image* fill = progressFill.Get(); fill && counted) {
        // A count of 3 out of 4 gives 0.75, so a track 276 wide gets a fill of 207. A completed
        // objective fills the bar whatever its count says, and the clamp keeps an overshoot inside
        // the track.
        const float k = completed ? 1.0f : std::clamp(static_cast<float>(reached) / target, 0.0f, 1.0f);
        RectTransform* rt = RectTransform::Find(fill->gameObject());
        const RectTransform* track = RectTransform::Find(*progressBar.Get());
        if (rt && track) rt->SetSizeDelta({track->sizeDelta().x * k, track->sizeDelta().y});
    }
    if (engine::ui::Text* t = statusLabel.Get()) {
        if (completed) {
            t->SetText(Localisation::GetString("UI_Objective_Complete"));
        } else if (counted) {
            // The count is capped for display: 6 reached out of 5 reads as 5 and 5.
            t->SetText(Localisation::Format("UI_Objective_Progress", {std::min(reached, target), target}));
        } else {
            t->SetText(Localisation::GetString("UI_Objective_InProgress"));
        }
    }
    if (engine::Transform* reward = rewardTransform.Get())
        reward->gameObject().SetActive(objective.HasReward());
    if (engine::ui::Text* t = rewardLabel.Get())
        t->SetText(objective.HasReward()
                       ? Localisation::Format("UI_Objective_RewardIs", {objective.GetRewardText()})
                       : std::string());
    // Only a hidden or in-progress card is touched, so late progress news cannot undo the
    // completed, failed or claimed look. A card that is not showing keeps the look it has.
    if (look_ == Look::Hidden || look_ == Look::InProgress) SetLook(isShowing_ ? Look::InProgress : look_);
}

// Applies a look to the body, the tick, the card's colour and the status line. It can take the
// tick away but never puts it up; that is left to StampTick.
void LocationObjectivePanel::SetLook(Look look) {
    look_ = look;
    if (engine::GameObject* b = body.Get()) b->SetActive(look != Look::Hidden);
    if (engine::GameObject* mark = tick.Get(); mark && look != Look::Completed && look != Look::Claimed)
        mark->SetActive(false);
    engine::ui::Image* card = background.Get();
    engine::ui::Text* status = statusLabel.Get();
    switch (look) {
        case Look::Hidden:
            return;
        case Look::InProgress:
            // Only colours change for this look; the status text holds the count and is written by
            // UpdateDetails.
            if (card) card->SetColor(opd::CARD);
            if (status) status->SetColor(opd::SOFT);
            return;
        case Look::Completed:
            if (card) card->SetColor(opd::CARD_DONE);
            if (status) {
                status->SetColor(opd::GOLD);
                status->SetText(Localisation::GetString("UI_Objective_Complete"));
            }
            return;
        case Look::Failed:
            if (card) card->SetColor(opd::CARD_FAILED);
            if (status) {
                status->SetColor(opd::INK);
                status->SetText(Localisation::GetString("UI_Objective_Failed"));
            }
            return;
        case Look::Claimed:
            if (card) card->SetColor(opd::CARD_CLAIMED);
            if (status) {
                status->SetColor(opd::INK);
                status->SetText(Localisation::GetString("UI_Objective_Claimed"));
            }
            return;
    }
}

// Brings the card up for the current objective. The sound, the event and the skip controls belong
// to the moment it appears, so a call while it already shows stops before them.
void LocationObjectivePanel::Show() {
    CityObjective* objective = currentObjective();
    if (!objective) return;
    if (look_ == Look::Hidden) SetLook(Look::InProgress);
    if (isShowing_) return;
    SFXEvents::ObjectiveAppear(objective->data().isSingleAttemptObjective);
    isShowing_ = true;
    OnPanelWillShow.Invoke();
    // The order matters: both parts are switched on, the offer is put away, and then
    // RefreshSkipButton decides on the button, which it would keep hidden if the offer still
    // counted as showing.
    SetSkipUIActive(true);
    if (economy::MultiPurchaseButton* offer = finishObjectiveButton.Get()) offer->ForceHidePanel();
    RefreshSkipButton();
}

// The look is cleared in any case, but the event fires only when the card was showing, so repeated
// calls announce a single hiding.
void LocationObjectivePanel::Hide() {
    SetLook(Look::Hidden);
    if (!isShowing_) return;
    isShowing_ = false;
    OnPanelWillHide.Invoke();
    if (economy::MultiPurchaseButton* offer = finishObjectiveButton.Get()) offer->HidePanel();
}

// Changes nothing when the objective is missing or not completed, so no tick is stamped for it.
void LocationObjectivePanel::ShowCompletion(const CityObjective* objective) {
    const bool completed = objective && objective->progress() && objective->progress()->completed();
    if (!completed) return;
    SetLook(Look::Completed);
    SFXEvents::ObjectiveCompleteAnim();
    StampTick();
}

void LocationObjectivePanel::StampTick() {
    engine::GameObject* mark = tick.Get();
    if (!mark) return;
    mark->SetActive(true);
    engine::Animation* animation = gameObject().GetComponent<engine::Animation>();
    if (animation && animation->clip()) {
        // From the start each time: the clip holds its last pose and would not run again.
        animation->Stop();
        // Starts from nothing, so the tick does not appear at full size before the clip moves it.
        // If Play returns false, the lines after this block set the full size.
        mark->transform().localScale = {0, 0, 1};
        if (animation->Play()) return;
    }
    // Without its clip (already logged as missing) the tick simply shows, landed.
    mark->transform().localScale = {1, 1, 1};
    DoOnTickLanded();
}

void LocationObjectivePanel::FinishAnimation(Look after) {
    SetLook(after);
}

// Handles changes of the current objective only. A finalized one is dropped and hidden before the
// completion test, so it starts no further claim.
void LocationObjectivePanel::HandleStateChanged(CityObjective& objective) {
    if (objective.data().uniqueId != currentId_ || !objective.progress()) return;
    if (objective.progress()->state() == ProgressState::FINALIZED) {
        SetCurrent(nullptr);
        Hide();
        return;
    }
    UpdateDetails(objective);
    if (objective.progress()->completed()) ClaimReward();
}

// True means that a claim sequence was started, not that the reward was paid; the payment comes
// later in ClaimOnWorldMap.
bool LocationObjectivePanel::ClaimReward() {
    CityObjective* objective = currentObjective();
    if (!objective) return false;
    engine::StartRoutine(*this, ClaimOnWorldMap(objective->data().uniqueId));
    return true;
}

// Closes a failed single attempt. Completion is checked again here, so a completed objective goes
// to its claim whichever way it came.
void LocationObjectivePanel::RemoveAndHideObjective() {
    CityObjective* objective = currentObjective();
    if (!objective) return;
    if (objective->progress() && objective->progress()->completed()) {
        ClaimReward();
        return;
    }
    engine::StartRoutine(*this, RemoveSingleAttemptOnWorldMap(objective->data().uniqueId));
}

// Plays the completion, pays the reward and hands the map back, with a wait between the steps. The
// objective is resolved again by id after the waits, since it may vanish during any of them.
engine::Routine LocationObjectivePanel::ClaimOnWorldMap(int id) {
    BlockWorldMapControl();
    SetSkipUIActive(false);
    finishingId_ = id;
    // The city has to be taken before SetCurrent(nullptr) below, which clears currentHome_.
    finishingHome_ = currentHome_;
    // The routine's own shared copy keeps the city alive through the waits, whatever happens to
    // the member.
    const std::shared_ptr<const CityLocation> home = finishingHome_;
    // From here the panel no longer hears this objective, so a state change caused by paying it
    // cannot hide the card halfway through the sequence.
    SetCurrent(nullptr);
    co_await engine::WaitSeconds{delayBeforeShowingCompletion};
    ShowCompletion(Resolve(id, home.get()));
    co_await engine::WaitSeconds{delayBeforeCompleting};
    // Sets the completed look even when ShowCompletion found no completed objective and left the
    // card as it was.
    FinishAnimation(Look::Completed);
    co_await engine::WaitSeconds{delayBeforeClaimingReward};
    // The objective pays only when it is completed and not yet collected: a second run gives nothing.
    if (CityObjective* objective = Resolve(id, home.get())) {
        // The claimed look follows only a claim that returns true; otherwise the card stays in its
        // completed look.
        if (objective->ClaimRewards(rewardTransform.Get(), MapContext::ContainerRowOf(*this)))
            FinishAnimation(Look::Claimed);
    } else {
        engine::Log::Warning("The objective being claimed is no longer on the map; nothing is given");
    }
    co_await engine::WaitSeconds{delayBeforeReturningToWorldMap};
    // Cleared before the check for new objectives and the event, so a LoadDetails they lead to is
    // not turned away because this id still counts as finishing.
    finishingId_ = 0;
    finishingHome_.reset();
    if (objectives::ObjectiveSystemManager* system = System()) system->CheckForNewObjectives();
    OnWorldClaimObjectiveReward.Invoke();
    AllowWorldMapControl();
}

// Shows the failure of a single attempt, then has the system close the objective. The map stays
// blocked for the whole sequence, and every way out gives it back.
engine::Routine LocationObjectivePanel::RemoveSingleAttemptOnWorldMap(int id) {
    BlockWorldMapControl();
    SetSkipUIActive(false);
    finishingId_ = id;
    finishingHome_ = currentHome_;
    const std::shared_ptr<const CityLocation> home = finishingHome_;
    co_await engine::NextFrame{};
    // Show needs the current objective, so it comes before SetCurrent(nullptr).
    Show();
    SetCurrent(nullptr);
    co_await engine::WaitSeconds{delayBeforeShowingCompletion};
    SetLook(Look::Failed);
    SFXEvents::ObjectiveFailAnim();
    OnObjectiveFailed.Invoke();
    CityObjective* objective = Resolve(id, home.get());
    // With the objective already gone there is nothing to close, so the remaining waits are
    // skipped and the map is released at once.
    if (!objective) {
        finishingId_ = 0;
        AllowWorldMapControl();
        co_return;
    }
    co_await engine::WaitSeconds{delayBeforeHidingFailedObjective};
    // Resolved once more because the pointer from before the wait may no longer be valid.
    if ((objective = Resolve(id, home.get())))
        if (objectives::ObjectiveSystemManager* system = System())
            system->CheckToCloseSingleAttemptObjective(*objective);
    co_await engine::WaitSeconds{delayBeforeReturningToWorldMap};
    finishingId_ = 0;
    finishingHome_.reset();
    AllowWorldMapControl();
}

// Stops camera movement, starting a round and interaction with the locations. The flag makes a
// second call do nothing, so the blocks never pile up beyond what a single AllowWorldMapControl
// takes back.
void LocationObjectivePanel::BlockWorldMapControl() {
    if (didBlockInput_) return;
    didBlockInput_ = true;
    if (WorldPanning* panning = services.panning ? services.panning() : nullptr)
        panning->SafeBlockCameraControl(WorldPanning::OBJECTIVES);
    if (State_LocationDetail* detail = services.detail ? services.detail() : nullptr)
        detail->BlockPlaying(State_LocationDetail::BlockPlayReason::FinalizingObjectives);
    if (WorldMapLocations* locations = services.locations ? services.locations() : nullptr)
        for (const engine::Ref<MapTileLocation>& ref : locations->locations)
            if (MapTileLocation* location = ref.Get())
                location->BlockInteraction(InteractionBlockReason::LOCATION_DETAIL);
}

// Undoes BlockWorldMapControl with the same reasons; a block added there needs its match here. It
// returns at once when nothing is blocked, so the sequences, OnDisable and OnDestroy can all call
// it.
void LocationObjectivePanel::AllowWorldMapControl() {
    if (!didBlockInput_) return;
    didBlockInput_ = false;
    if (WorldPanning* panning = services.panning ? services.panning() : nullptr)
        panning->SafeAllowCameraControl(WorldPanning::OBJECTIVES);
    if (State_LocationDetail* detail = services.detail ? services.detail() : nullptr)
        detail->UnblockPlaying(State_LocationDetail::BlockPlayReason::FinalizingObjectives);
    if (WorldMapLocations* locations = services.locations ? services.locations() : nullptr)
        for (const engine::Ref<MapTileLocation>& ref : locations->locations)
            if (MapTileLocation* location = ref.Get())
                location->UnblockInteraction(InteractionBlockReason::LOCATION_DETAIL);
}

// The id must be cleared too: the stopped sequence can no longer do so, and LoadDetails would keep
// refusing this objective.
void LocationObjectivePanel::OnDisable() {
    // A sequence stops with the panel's object; the map is given back whatever it was doing.
    finishingId_ = 0;
    finishingHome_.reset();
    AllowWorldMapControl();
}

// Drops the subscriptions, whose callbacks point at this panel and must not run after it is gone,
// then releases the map if it is still blocked.
void LocationObjectivePanel::OnDestroy() {
    difficultyBlocked_ = {};
    skipSubscriptions_.Clear();
    SetCurrent(nullptr);
    AllowWorldMapControl();
}

}  // namespace sy
