/*
 * Builds the detail window of the focused map location in code and keeps it in step with the map.
 * Create makes the nodes, wires the components and hands the window Refs to them. After that a
 * focus event fills the window while it is still hidden, an unfocus empties its objective and
 * leaderboard parts, and Update polls the chosen level and the reason a round cannot start. The
 * detail state is looked up through State_LocationDetail::instance() at the moment of use, not
 * stored. A window hidden while an objective sequence runs stays enabled until the objective panel
 * reports that it has finished.
 */
#include "mapscreens/location/location_summary_window.h"

#include <algorithm>

#include "economy/currency/count_up_value.h"
#include "economy/shop/tabbed_shop_item_data.h"
#include "engine/assets/resources.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "engine/ui/text/text.h"
#include "mapscreens/buttons/game_notifications_button.h"
#include "mapscreens/buttons/inspect_selected_location_button.h"
#include "mapscreens/indicators/map_indicator_templates.h"
#include "mapscreens/indicators/map_object_floating_indicator.h"
#include "mapscreens/indicators/next_factory_indicator.h"
#include "mapscreens/location/factory_auto_clear_chain.h"
#include "mapscreens/location/leaderboard_view_table.h"
#include "mapscreens/location/location_detail_overview.h"
#include "mapscreens/location/location_freight_label.h"
#include "mapscreens/location/location_future_objective_panel.h"
#include "mapscreens/location/location_level_choice_panel.h"
#include "mapscreens/location/location_level_text.h"
#include "mapscreens/states/state_location_detail.h"
#include "mapscreens/widgets/stop_flashing_when_clicked.h"
#include "mapscreens/widgets/toggle_for_aspect_ratio.h"
#include "objectives/objective_system_manager.h"
#include "shipments/map_location_factory.h"
#include "ui/controls/two_tone_button.h"
#include "ui/layout/ui_node.h"
#include "ui/localisation/language/localisation.h"
#include "ui/localisation/text/localised_ui_text.h"
#include "worldmap/locations/map_tile_location.h"

namespace sy {
namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::RectTransform;
using Refusal = State_LocationDetail::PlayRefusal;
using Block = State_LocationDetail::BlockPlayReason;

// PANEL serves twice: as the window's background and as the second face colour of the buttons made
// here, so a change to it recolours both.
const Color PANEL{0.13f, 0.19f, 0.27f, 0.96f};
const Color INK{0.96f, 0.95f, 0.90f, 1.0f};
const Color SOFT{0.72f, 0.78f, 0.84f, 1.0f};
const Color GO{0.32f, 0.72f, 0.38f, 1.0f};
const Color WARN{0.98f, 0.74f, 0.36f, 1.0f};
const Color GOLD{0.98f, 0.80f, 0.30f, 1.0f};
// A resource path, loaded in Create. If the load gives nothing, SetSkipItem is not called and the
// objective panel gets no skip offer.
constexpr const char* SKIP_OBJECTIVE_ITEM = "economy/shop/skip_objective";
// Brings the next objective now (from the countdown shown while none is open).
constexpr const char* MORE_OBJECTIVES_ITEM = "economy/shop/more_objectives";
// Brings a city's planned crash objective now (from the crash row's countdown).
constexpr const char* CRASH_OBJECTIVES_ITEM = "economy/shop/crash_objectives";

// Adds the text to the given node's own object, so one node can carry one label. raycastTarget is
// off so that a label lying over a button or the window does not take the pointer from it.
engine::ui::Text& Label(RectTransform& rt, float size, Color c) {
    auto& text = rt.gameObject().AddComponent<engine::ui::Text>();
    text.SetFontSize(size);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetColor(c);
    text.raycastTarget = false;
    return text;
}

// The default anchor is the middle of the parent's bottom edge, so y counts upwards from there:
// Play at {-70, 48} sits 48 above the bottom and left of the middle. A caller that measures from
// the top passes its own anchor and a negative y, as the notifications button does. The key names
// a localised string, not the text to show.
TwoToneButton& MakeButton(engine::Transform& parent, const char* name, const char* key, Vector2 position,
                          Vector2 size, Color face, float textSize = 22, Vector2 anchor = {0.5f, 0.0f}) {
    RectTransform& rt = UiNode(parent, name, anchor, position, size);
    auto& image = rt.gameObject().AddComponent<engine::ui::Image>();
    image.SetSprite(engine::ui::UiSprites::Get("button"));
    image.SetType(engine::ui::Image::Type::Sliced);
    auto& button = rt.gameObject().AddComponent<TwoToneButton>();
    button.targetGraphic = &image;
    button.SetFaceColors(face, PANEL);
    // The element colours belong to the graphics listed in elementGraphics, which here is the
    // label alone. It is white at rest and under the pointer and takes the face colour while
    // pressed.
    button.elementColors.normalColor = Color::White();
    button.elementColors.highlightedColor = Color::White();
    button.elementColors.pressedColor = face;
    // The label's box is 12 narrower than the button, so Play with its 170 leaves 158 for the text
    // and a translated word keeps clear of the edges.
    RectTransform& textRect = UiNode(rt.transform(), "Text", {0.5f, 0.5f}, {0, 0}, size - Vector2(12, 0));
    auto& label = Label(textRect, textSize, Color::White());
    label.SetBold(true);
    textRect.gameObject().AddComponent<LocalisedUIText>().UpdateString(key);
    button.elementGraphics.emplace_back(&label);
    return button;
}

}  // namespace

// Returns a reference to a component that belongs to the new game object under the canvas, so the
// caller does not own it. The callbacks are taken by value and moved into the parts that use them.
LocationSummaryWindow& LocationSummaryWindow::Create(engine::Transform& canvas,
                                                     const std::string& detailState,
                                                     LocationObjectivePanel::Services services,
                                                     std::function<std::vector<int>(int)> localScores,
                                                     std::function<int(const MapTileLocation&)> highScoreOf) {
    RectTransform& root = UiNode(canvas, "LocationSummaryWindow", {1.0f, 0.5f}, {-200, 10}, {360, 470});
    engine::GameObject& go = root.gameObject();
    auto& background = go.AddComponent<engine::ui::Image>();
    background.SetSprite(engine::ui::UiSprites::Get("panel"));
    background.SetType(engine::ui::Image::Type::Sliced);
    background.SetColor(PANEL);
    LocationSummaryWindow& window = go.AddComponent<LocationSummaryWindow>();
    // On a screen taller than wide the window stands lower, clear of the city the camera centres.
    auto& placement = go.AddComponent<TogglePositionForAspectRatio>();
    placement.target = root;
    // Read back from the node instead of written again, so a change to the position given to
    // UiNode above also changes the landscape place.
    placement.landscapePosition = root.anchoredPosition();
    placement.portraitPosition = {-190.0f, -180.0f};
    window.activeState.name = detailState;
    window.focused = StateFocus::FOCUSED_IN_HIERARCHY;
    // A copy, because services is still needed for the two objective panels below. The window
    // tests both the function and its answer before each use, as either may be empty.
    window.objectiveSystem_ = services.objectives;

    RectTransform& title = UiNode(root.transform(), "Title", {0.5f, 1.0f}, {0, -36}, {330, 44});
    window.title = &Label(title, 32, INK);
    window.title->SetBold(true);
    // Under the name: the level the next round plays and, for a city, its best score, counted up.
    RectTransform& level = UiNode(root.transform(), "Level", {0.5f, 1.0f}, {-78, -78}, {170, 28});
    window.level = &Label(level, 20, SOFT);
    RectTransform& bestCaption = UiNode(root.transform(), "BestCaption", {0.5f, 1.0f}, {46, -78}, {84, 28});
    engine::ui::Text& bestCaptionText = Label(bestCaption, 18, SOFT);
    // The caption is aligned right and the number left, so they meet whatever their lengths.
    // Taking positions as box centres, the caption ends at 46 + 42 = 88 and the number starts at
    // 138 - 40 = 98, a gap of 10.
    bestCaptionText.SetAlignment(engine::TextAnchor::MiddleRight);
    RectTransform& best = UiNode(root.transform(), "Best", {0.5f, 1.0f}, {138, -78}, {80, 28});
    engine::ui::Text& bestText = Label(best, 20, GOLD);
    bestText.SetBold(true);
    bestText.SetAlignment(engine::TextAnchor::MiddleLeft);
    auto& bestCount = best.gameObject().AddComponent<economy::CountUpValue>();
    bestCount.fillDuration = 0.8f;
    bestCount.fillEase = engine::EaseType::QuadOut;
    // Each fill of the window starts the count again: a hide in between must not blank the number written.
    bestCount.resetOnDisabled = false;
    auto& overview = go.AddComponent<LocationDetailOverview>();
    // The overview writes to the same title text the window holds. Fill lets it do so when it
    // exists and writes the title itself only when it does not.
    overview.locationTitle = window.title;
    overview.highscore = &bestText;
    overview.highscoreLabel = &bestCaptionText;
    overview.highScoreOf = std::move(highScoreOf);
    window.overview = &overview;
    // The levels stand over the window like tabs: tapping an open one chooses it.
    window.levelChoice = &LocationLevelChoicePanel::Create(root.transform(), {0, 32}, {340, 46});
    RectTransform& reason = UiNode(root.transform(), "Reason", {0.5f, 0.0f}, {0, 160}, {330, 44});
    window.reason = &Label(reason, 17, WARN);
    // Over the reason: the cargo the next round delivers and a crate's worth.
    RectTransform& freight = UiNode(root.transform(), "Freight", {0.5f, 0.0f}, {0, 198}, {330, 24});
    // The two boxes share the row exactly: 230 for the cargo and 100 for its worth make the 330 of
    // the parent. Best fit lets longer texts shrink instead of running into each other.
    RectTransform& deliver = UiNode(freight.transform(), "Deliver", {0.0f, 0.5f}, {115, 0}, {230, 24});
    engine::ui::Text& deliverText = Label(deliver, 16, INK);
    deliverText.SetAlignment(engine::TextAnchor::MiddleLeft);
    deliverText.SetResizeTextForBestFit(true);
    RectTransform& worth = UiNode(freight.transform(), "Worth", {1.0f, 0.5f}, {-50, 0}, {100, 24});
    engine::ui::Text& worthText = Label(worth, 15, GOLD);
    worthText.SetAlignment(engine::TextAnchor::MiddleRight);
    worthText.SetResizeTextForBestFit(true);
    auto& freightLabel = freight.gameObject().AddComponent<LocationFreightLabel>();
    freightLabel.deliverCargoLabel = &deliverText;
    freightLabel.cargoWorthLabel = &worthText;
    window.freightLabel = &freightLabel;

    // Beside the countdown: the shop's purchase that brings the objective now.
    window.futureObjectivePanel = &LocationFutureObjectivePanel::Create(
        root.transform(), {0, -140}, {330, 64}, services.objectives,
        engine::Resources::Load<economy::TabbedShopItemData>(MORE_OBJECTIVES_ITEM),
        engine::Resources::Load<economy::TabbedShopItemData>(CRASH_OBJECTIVES_ITEM));
    // The last use of services, which is moved from here. Anything that needs one of its functions
    // must be built above this line, as the future objective panel is.
    window.objectivePanel =
        &LocationObjectivePanel::Create(root.transform(), {0, -180}, {330, 156}, std::move(services));
    // The objective's skip offer sells the shop's objective skip.
    if (auto skip = engine::Resources::Load<economy::TabbedShopItemData>(SKIP_OBJECTIVE_ITEM))
        window.objectivePanel->SetSkipItem(std::move(skip));

    window.leaderboardPage = &LeaderboardViewTable::Create(root.transform(), std::move(localScores));

    window.playButton = &MakeButton(root.transform(), "Play", "UI_Location_Play", {-70, 48}, {170, 54}, GO);
    window.closeButton = &MakeButton(root.transform(), "Close", "UI_Close", {100, 48}, {120, 54},
                                     Color(0.42f, 0.47f, 0.55f, 1.0f));

    TwoToneButton& inspect = MakeButton(root.transform(), "Inspect", "UI_Location_Inspect", {0, 110},
                                        {200, 42}, Color(0.24f, 0.46f, 0.72f, 1.0f), 19);
    auto& inspectButton = inspect.gameObject().AddComponent<InspectSelectedLocationButton>();
    inspectButton.button = inspect;
    // Asks for the state on each call, so the button follows whichever instance exists then and
    // gets null when there is none.
    inspectButton.detail = [] { return State_LocationDetail::instance(); };
    // Offered once the player has laid tiles through the edit mode's own introduction.
    inspectButton.enableFlags.flagOperatorPairs = {
        {FlagOperatorPair::Operator::And, TutorialCompleteFlags::PlacedTiles}};
    window.inspectButton = inspectButton;

    // In the objective's place: a factory has no objective.
    TwoToneButton& notify = MakeButton(root.transform(), "Notifications", "UI_Location_Notify", {0, -190},
                                       {310, 46}, Color(0.55f, 0.42f, 0.72f, 1.0f), 18, {0.5f, 1.0f});
    auto& notifications = notify.gameObject().AddComponent<GameNotificationsButton>();
    notifications.button = notify;
    // Offered once the player runs a second city: by then there is port cargo to be told of.
    notifications.enablePanelWithFlags.flagOperatorPairs = {
        {FlagOperatorPair::Operator::And, TutorialCompleteFlags::HasBegunSecondShift}};
    window.factoryNotificationPanel = notifications;
    // It flashes until pressed once.
    notify.StartFlashing();
    notify.gameObject().AddComponent<StopFlashingWhenClicked>();
    // Off until a location is focused: the focus handler in Awake then switches it on for a
    // factory and off for a city.
    notifications.SetShouldBeActive(false);

    auto& nextFactory = go.AddComponent<MapObjectFloatingIndicatorController>();
    // The indicators hang from the canvas and not from the window, so switching the window off
    // does not take them away. That is why WindowDidHide clears them itself.
    nextFactory.indicatorParent = &canvas;
    nextFactory.indicatorPrefab = [](engine::Transform& parent) -> MapObjectFloatingIndicator& {
        return MapIndicatorTemplates::NextFactory(parent);
    };
    window.nextFactoryDisplay = nextFactory;
    auto& chain = go.AddComponent<FactoryAutoClearChain>();
    // A clear that ends a run (or a lone clear) points again at the nearest factory with cargo.
    chain.onClearEnded = [self = engine::Ref<LocationSummaryWindow>(&window)](MapLocationFactory& cleared) {
        // The callback holds a Ref, so a window destroyed in the meantime reads as null here. The
        // focus is tested as well: a clear that ends after the player has left the location puts
        // up no new indicator.
        LocationSummaryWindow* w = self.Get();
        const State_LocationDetail* detail = State_LocationDetail::instance();
        if (w && detail && detail->focusedLocation()) w->ShowNextFactory(&cleared);
    };
    window.autoClear = chain;

    // The handler captures nothing and asks for the state when pressed. The returned subscription
    // must be kept in the member, which OnDestroy resets.
    window.playClicked_ = window.playButton->onClick.Subscribe([] {
        if (State_LocationDetail* detail = State_LocationDetail::instance()) detail->PlayFocusedLocation();
    });
    window.closeClicked_ = window.closeButton->onClick.Subscribe([] {
        if (State_LocationDetail* detail = State_LocationDetail::instance()) detail->ClearFocus();
    });
    return window;  // it hides itself at its start unless its state has the focus
}

// Subscribes to the events that drive the window. The focus handler runs in a fixed order: look
// for new objectives, load them, fill the texts, switch the parts that suit a city or a factory,
// then tell the listeners.
void LocationSummaryWindow::Awake() {
    UIStateWindow::Awake();
    // Filled while hidden too: the focus comes just before the detail state shows the window.
    focused_ = State_LocationDetail::OnLocationFocused.Subscribe([this](MapTileLocation& l) {
        if (objectives::ObjectiveSystemManager* system = objectiveSystem_ ? objectiveSystem_() : nullptr)
            system->CheckForNewObjectives();
        // Comes after the check above, so that an objective it finds is already there when the
        // panels load.
        LoadObjectives(&l);
        Fill(l);
        if (GameNotificationsButton* notify = factoryNotificationPanel.Get())
            notify->SetShouldBeActive(!l.isCity);
        // A factory has no round to play: no Play button that could only be refused.
        if (TwoToneButton* play = playButton.Get()) play->gameObject().SetActive(l.isCity);
        // Nor freight to speak of.
        if (LocationFreightLabel* freight = freightLabel.Get()) freight->gameObject().SetActive(l.isCity);
        // Raised after the filling, so listeners meet a window that already shows this location.
        OnViewLocationDetails.Invoke(l);
        // Only noted here, because the window may still be hidden or fading in. Update places the
        // indicator on the first frame on which the window shows and has stopped fading.
        nextFactoryPending_ = true;
    });
    unfocused_ = State_LocationDetail::OnLocationUnfocused.Subscribe([this](MapTileLocation&) {
        if (LocationObjectivePanel* panel = objectivePanel.Get()) panel->Unload();
        if (LocationFutureObjectivePanel* future = futureObjectivePanel.Get()) future->Hide();
        if (LeaderboardViewTable* page = leaderboardPage.Get()) page->Clear();
    });
    // The event carries no location, so the focus of this moment is used. Without one the panels
    // are given null, which hides the current objective.
    listUpdated_ = objectives::ObjectiveSystemManager::OnObjectiveListUpdated.Subscribe([this] {
        const State_LocationDetail* detail = State_LocationDetail::instance();
        LoadObjectives(detail ? detail->focusedLocation() : nullptr);
    });
    // The city's name and level follow a language change (the settings window can be opened over it).
    Localisation::OnLanguageDidChange().Subscribe(gameObject().id(), [this](LanguageId) {
        if (const State_LocationDetail* detail = State_LocationDetail::instance())
            if (const MapTileLocation* location = detail->focusedLocation()) Fill(*location);
    });
}

// Covers a location that was focused before Awake subscribed, whose event the window could not
// receive.
void LocationSummaryWindow::Start() {
    UIStateWindow::Start();
    if (const State_LocationDetail* detail = State_LocationDetail::instance())
        if (const MapTileLocation* location = detail->focusedLocation()) Fill(*location);
}

// Turns anything that is not a city into null before it reaches the panels, so a factory and no
// focus at all are treated alike and objectives of the previous city do not stay on view.
void LocationSummaryWindow::LoadObjectives(const MapTileLocation* location) {
    const MapTileLocation* city = location && location->isCity ? location : nullptr;
    if (LocationObjectivePanel* panel = objectivePanel.Get()) panel->LoadDetails(city);
    if (LocationFutureObjectivePanel* future = futureObjectivePanel.Get()) future->LoadDetails(city);
}

// The first three handlers capture this and hang on static events that can outlive the window, so
// they must be dropped before it goes. The base class is called last, after the window's own
// clean-up.
void LocationSummaryWindow::OnDestroy() {
    focused_ = {};
    unfocused_ = {};
    listUpdated_ = {};
    playClicked_ = {};
    closeClicked_ = {};
    UIStateWindow::OnDestroy();
}

void LocationSummaryWindow::WindowWillShow() {
    transform().SetAsLastSibling();
    // The order matters: the focus handler has already checked for new objectives, and only now,
    // as the window opens, is the system told to open no more.
    if (objectives::ObjectiveSystemManager* system = objectiveSystem_ ? objectiveSystem_() : nullptr)
        system->PreventOpeningNewObjectives();
    // Brings the reason and the Play button up to date before the window is seen, as the state may
    // have changed since Fill.
    ShowRefusal();
}

// Hides the panels but does not unload them. The objective is let go separately by the unfocus
// handler, so hiding the window alone does not make the panel forget it.
void LocationSummaryWindow::WindowWillHide() {
    if (LocationObjectivePanel* panel = objectivePanel.Get()) panel->Hide();
    if (LocationFutureObjectivePanel* future = futureObjectivePanel.Get()) future->Hide();
}

// Points at one factory at most. The cast gives null for a city or a null location, and then, as
// when no next factory is found, old indicators are cleared. So callers may pass whatever has the
// focus without testing its kind.
void LocationSummaryWindow::ShowNextFactory(const MapTileLocation* location) {
    MapObjectFloatingIndicatorController* display = nextFactoryDisplay.Get();
    if (!display) return;
    const auto* factory = dynamic_cast<const MapLocationFactory*>(location);
    MapLocationFactory* next = factory ? MapLocationFactory::GetNextBestFactory(factory) : nullptr;
    if (!next) return display->ClearAllIndicators();
    std::vector<MapTileLocation*> list{next};
    display->UpdateIndicators(list);
}

void LocationSummaryWindow::WindowDidHide() {
    if (MapObjectFloatingIndicatorController* display = nextFactoryDisplay.Get())
        display->ClearAllIndicators();
    // Drops a request not yet served, for instance when the window is closed during its fade in.
    // Otherwise the next showing could act on it.
    nextFactoryPending_ = false;
    const LocationObjectivePanel* panel = objectivePanel.Get();
    // The objective panel is a child of this window, so switching the window's object off would
    // disable it in the middle of its sequence. With objective 2007 being finished the id is 2007
    // and the window stays enabled; with 0 it need not.
    SetKeepEnabled(panel && panel->finishingObjectiveId() != 0);
}

// While hidden it only waits for a running sequence to end; while shown it polls what may change
// without an event reaching the window.
void LocationSummaryWindow::Update() {
    if (!IsShowing()) {
        // Hidden while its objective was being finished: it switches itself off once that is done.
        const LocationObjectivePanel* panel = objectivePanel.Get();
        // All three must hold: the window was kept on for a sequence, it has finished fading, and
        // no sequence runs. A panel that is gone counts as finished, so the window cannot stay
        // enabled for ever. The flag is cleared before the object is switched off.
        if (keepEnabled && !IsFading() && (!panel || panel->finishingObjectiveId() == 0)) {
            SetKeepEnabled(false);
            gameObject().SetActive(false);
        }
        return;
    }
    // The level shown follows a new choice on the city's stars while the window is open.
    const State_LocationDetail* detail = State_LocationDetail::instance();
    const MapTileLocation* location = detail ? detail->focusedLocation() : nullptr;
    if (engine::ui::Text* t = level.Get(); t && location) {
        const std::string shown = LocationLevelText::Level(*location);
        // The level is worked out on every frame but written only when it differs, so an unchanged
        // text is not set again.
        if (t->text() != shown) t->SetText(shown);
    }
    if (LocationLevelChoicePanel* choice = levelChoice.Get()) choice->Refresh();
    // The reason can change while the window is open, for example when a reward sequence ends, so
    // it is asked for on each frame and Play is enabled again without a new focus.
    ShowRefusal();
    if (nextFactoryPending_ && !IsFading()) {
        // Cleared before the call, so each focus leads to one search for the next factory and not
        // one per frame.
        nextFactoryPending_ = false;
        ShowNextFactory(location);
    }
}

// Writes everything that depends on the location or the language except the objectives, which
// LoadObjectives handles. It can run while hidden and run again for the same location, as it does
// after a language change.
void LocationSummaryWindow::Fill(const MapTileLocation& location) {
    if (LocationDetailOverview* head = overview.Get())
        head->DisplayLocationDetails(location);
    else if (engine::ui::Text* t = title.Get())
        t->SetText(LocationLevelText::Title(location));
    if (engine::ui::Text* t = level.Get()) t->SetText(LocationLevelText::Level(location));
    if (LocationLevelChoicePanel* choice = levelChoice.Get()) choice->Show(&location);
    if (LeaderboardViewTable* page = leaderboardPage.Get()) {
        // The page is switched on or off before it loads, and it loads in both cases, so a page
        // that is off does not keep the previous location's entries.
        page->gameObject().SetActive(page->ShouldInstantiateForLocation(location));
        page->LoadDetails(location);
    }
    ShowRefusal();
}

// Gives the text key for why Play is refused, or an empty string when there is nothing to tell.
// The first switch handles the refusals that explain themselves; Blocked leaves it and the second
// switch looks for the cause. A blocked round whose first reason is GettingReward, for instance,
// ends as UI_PlayBlocked_Reward.
std::string LocationSummaryWindow::RefusalKey() {
    const State_LocationDetail* detail = State_LocationDetail::instance();
    if (!detail) return {};
    switch (detail->WhyPlayIsRefused()) {
        case Refusal::None:
        // Having no focus or a factory in focus is no reason worth telling the player, so both
        // give the same empty key as a round that may start. For a factory the focus handler has
        // switched the Play button off anyway.
        case Refusal::NothingFocused:
        case Refusal::NotACity:
            return {};
        case Refusal::NotConnected:
            return "UI_PlayBlocked_NotConnected";
        case Refusal::TutorialQueued:
            return "UI_PlayBlocked_Tutorial";
        case Refusal::RewardContainer:
            return "UI_PlayBlocked_Container";
        case Refusal::Blocked:
            break;
    }
    switch (detail->FirstBlockReason()) {
        case Block::FinalizingObjectives:
            return "UI_PlayBlocked_Objectives";
        case Block::PlayingOtherLocation:
            return "UI_PlayBlocked_Starting";
        case Block::GettingReward:
            return "UI_PlayBlocked_Reward";
        case Block::StarReward:
            return "UI_PlayBlocked_Stars";
        case Block::None:
            break;
    }
    return {};
}

// An empty key is answered here and not passed to the localisation, which has no entry to look up
// for it.
std::string LocationSummaryWindow::RefusalText() {
    const std::string key = RefusalKey();
    return key.empty() ? std::string() : Localisation::GetString(key);
}

// One key decides both the text and the button, so the two cannot disagree within a call. With
// NotConnected the line explains it and Play is greyed out; once the key is empty, the line is
// blanked and Play can be pressed.
void LocationSummaryWindow::ShowRefusal() {
    const std::string key = RefusalKey();
    if (engine::ui::Text* t = reason.Get())
        t->SetText(key.empty() ? std::string() : Localisation::GetString(key));
    // A round that cannot start now shows why, and its button is greyed out.
    if (TwoToneButton* play = playButton.Get()) play->SetInteractable(key.empty());
}

}  // namespace sy
