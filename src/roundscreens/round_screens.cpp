/*
 * Builds a round's whole player interface in code and ties it to the round's statistics, states
 * and services. Create makes a root object for logic and a canvas below it, then runs the Build
 * methods, which place nodes, add components and keep pointers to them in the RoundScreens
 * members. Their order matters, since later ones pick up what earlier ones stored: the crash
 * window links itself to the count-up, the objective panel to the star state, and the city tint to
 * both dimmed backdrops. RegisterRoundScreensPart hooks this into the round's assembly and gathers
 * the services the crash window needs.
 */
#include "roundscreens/round_screens.h"

#include <cmath>
#include <tuple>

#include "core/boot/load_scene_on_click.h"
#include "economy/currency/currency.h"
#include "economy/currency/currency_collection_animation.h"
#include "economy/currency/currency_label.h"
#include "economy/purchase/purchases.h"
#include "economy/purchase/rewarded_adverts.h"
#include "economy/purchase/scene_purchases.h"
#include "economy/shop/tabbed_shop_item_data.h"
#include "engine/app/application.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/platform/platform_services.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/canvas_group.h"
#include "engine/ui/core/canvas_scaler.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/events/base_raycaster.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/layout/horizontal_or_vertical_layout_group.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/text/text.h"
#include "objectives/city_objective.h"
#include "objectives/objective_system_manager.h"
#include "playerdata/player_progression.h"
#include "playerdata/save/active_save.h"
#include "playerdata/save/player_data_store.h"
#include "round/assembly/round_assembly.h"
#include "round/assembly/round_context.h"
#include "round/boosts/ingame_boost.h"
#include "round/level/level_controller.h"
#include "round/scoring/level_stats.h"
#include "round/states/game_state_manager.h"
#include "roundscreens/hud/buttons/activate_boost_button.h"
#include "roundscreens/hud/buttons/pause_button.h"
#include "roundscreens/hud/counters/cargo_collected_view.h"
#include "roundscreens/hud/counters/coins_collected_view.h"
#include "roundscreens/hud/counters/game_score_view.h"
#include "roundscreens/hud/counters/goal_progress_view.h"
#include "roundscreens/hud/counters/pickups_collected_view.h"
#include "roundscreens/hud/counters/time_remaining_view.h"
#include "roundscreens/hud/labels/game_version_label.h"
#include "roundscreens/hud/labels/level_label.h"
#include "roundscreens/hud/layout/hud_elements.h"
#include "roundscreens/hud/layout/modify_ingame_ui_color_to_match_city.h"
#include "roundscreens/hud/layout/show_for_game_states.h"
#include "roundscreens/hud/multiplier/crash_multiplier_view.h"
#include "roundscreens/hud/multiplier/hud_multiplier_view.h"
#include "roundscreens/hud/multiplier/multiplier_star_panel.h"
#include "roundscreens/hud/multiplier/multiplier_text.h"
#include "roundscreens/hud/multiplier/night_time_star_panel_graphic.h"
#include "roundscreens/hud/tokens/round_token_element.h"
#include "roundscreens/hud/tokens/round_tokens_panel.h"
#include "roundscreens/objectives/round_objective_panel.h"
#include "roundscreens/postgame/game_canvas_background.h"
#include "roundscreens/postgame/game_state_canvas.h"
#include "roundscreens/postgame/post_game_claim_containers.h"
#include "roundscreens/postgame/post_game_completed_star_level_state.h"
#include "roundscreens/postgame/post_game_count_up_cargo.h"
#include "roundscreens/postgame/post_game_stars_screen.h"
#include "roundscreens/postgame/purchase_button_boosters_ingame.h"
#include "roundscreens/round_screens_parts.h"
#include "trains/crash/train_crash_manager.h"
#include "ui/badges/notification_circle.h"
#include "ui/events/ui_platform_hooks.h"
#include "ui/layout/split_grid_layout.h"
#include "ui/localisation/text/localised_ui_text.h"
#include "ui/round/round_widgets.h"
#include "ui/tweens/ui_show_hide_tween.h"
#include "worldmap/city_location.h"

namespace sy {

SY_REGISTER_COMPONENT(RoundScreens);

namespace {

using engine::Color;
using engine::ui::Image;
using engine::ui::RectTransform;
using engine::ui::Text;
using GameState = GameStateManager::GameState;
using namespace round_ui;

// Shared by the post-game and pause backdrops. The tint's multiplier in Create carries the same
// 0.62 alpha, so change the two together.
const Color DIM{0.02f, 0.04f, 0.08f, 0.62f};
const Color DARK_RING{0.08f, 0.11f, 0.17f, 0.9f};
// Offered after a crash to a player holding no more than that many boosters.
constexpr const char* BOOSTER_OFFER_ITEM = "economy/shop/rocket_boosters";
constexpr int BOOSTER_OFFER_THRESHOLD = 2;

/// A circle of `colour` filling the node, optionally filled by a radial sweep.
Image& Circle(RectTransform& node, Color colour, bool radial) {
    // The type is set once Panel has made the image. A radial circle shows as much of itself as
    // its fill amount says, which is how the timer, star and boost rings are drawn.
    Image& image = Panel(node, colour, "knob");
    image.SetType(radial ? Image::Type::Filled : Image::Type::Simple);
    if (radial) image.SetFillMethod(Image::FillMethod::Radial360);
    return image;
}

RectTransform& FullScreen(engine::Transform& parent, const char* name) {
    // The centre anchor and zero size are only a start: stretching replaces them, so the node
    // follows its parent's size.
    RectTransform& rt = Node(parent, name, {0.5f, 0.5f}, {0, 0}, {0, 0});
    rt.StretchToParent();
    return rt;
}

/// The round's state stack: its context's, else the one on the round's root. Without either the stars
/// screen cannot hand the round on to its score screen, which is logged.
GameStateManager* RoundScreensStateStack(engine::GameObject& roundRoot, const RoundContext* round) {
    GameStateManager* states = round ? round->states() : nullptr;
    // Also tried when there is a context that has no state stack. The result may still be null,
    // and Create passes it on to the stars and objective builders as it is.
    if (!states) states = roundRoot.GetComponent<GameStateManager>();
    if (!states)
        engine::Log::Error(
            "RoundScreens under '{0}': the round has no state manager; the stars screen will not move the "
            "round on",
            roundRoot.name);
    return states;
}

}  // namespace

// Builds the screens under `parent`, whose object is taken for the round's root: the context and
// the state stack are looked up on it. Without a context the screens are still built, but they are
// not listed with the round, and the pause button and count-up are not given one. The services are
// taken by value because the crash window ends up owning them.
RoundScreens& RoundScreens::Create(engine::Transform& parent, GameSalvageCargoWindow::Services salvage) {
    engine::GameObject& go = engine::GameObject::Create("RoundScreens", &parent);
    RoundScreens& screens = go.AddComponent<RoundScreens>();

    engine::GameObject& canvasObject = engine::GameObject::Create("RoundScreensCanvas", &go.transform());
    canvasObject.layer = engine::ui::UI_LAYER;
    auto& canvas = canvasObject.AddComponent<engine::ui::Canvas>();
    canvas.sortingOrder = SORTING_ORDER;
    canvasObject.AddComponent<engine::ui::CanvasScaler>();
    canvasObject.AddComponent<engine::ui::GraphicRaycaster>();
    screens.canvas = &canvasObject;

    // The logic of the post-game states lives on this object, which stays active.
    screens.claims = &go.AddComponent<PostGameClaimContainers>();
    // The HUD and post-game parts come first because BuildSalvage reads countUp, which
    // BuildPostGame sets. Swapped round, its null checks would quietly leave the count-up and the
    // crash window unlinked.
    screens.BuildHud(canvasObject.transform());
    screens.BuildPostGame(canvasObject.transform());
    // Copied before the services are moved into BuildSalvage; the stars screen and the round
    // tokens still need the statistics afterwards.
    const engine::Ref<LevelStats> stats = salvage.stats;
    screens.BuildSalvage(canvasObject.transform(), std::move(salvage));
    RoundContext* round = parent.gameObject().GetComponent<RoundContext>();
    // Looked up once and handed to both builders, so the star state and the objective panel follow
    // the same stack and a missing one is logged a single time.
    GameStateManager* states = RoundScreensStateStack(parent.gameObject(), round);
    screens.BuildStars(canvasObject.transform(), stats, states);
    screens.BuildObjectivePanel(canvasObject.transform(), states);
    if (round) {
        // The screens a player is shown, in the order a round meets them.
        for (engine::GameObject* screen :
             {screens.hud.Get(), screens.countUpWindow ? &screens.countUpWindow->gameObject() : nullptr,
              screens.salvage ? &screens.salvage->gameObject() : nullptr,
              screens.starsScreen ? screens.starsScreen->screenObject.Get() : nullptr})
            if (screen) round->AddScreen(screen->name, *screen);
        // BuildStars has to have run by now, since it is what sets starLevelState.
        round->SetPostGameScreens(screens.starLevelState.Get());
        if (PauseButton* pause = screens.pauseButton.Get()) pause->SetRound(*round);
        if (PostGameCountUpCargo* count = screens.countUp.Get()) count->SetRound(*round);
    }
    // In this statement `round` is the statistics object and hides the context of the same name.
    // The tokens are bound from the statistics alone, so they work in a round without a context as
    // well.
    if (LevelStats* round = stats.Get())
        if (RoundTokensPanel* tokens = screens.roundTokens.Get()) tokens->Bind(*round);
    // Built after the screen list above has been handed over, which is why the pause view is added
    // to the round by a line of its own.
    screens.BuildPause(canvasObject.transform());
    if (round && screens.pauseView) round->AddScreen("PauseView", screens.pauseView->gameObject());

    // The city's colours tint the darkening behind the post-game and pause screens.
    engine::GameObject& tintObject = engine::GameObject::Create("CityColours", &go.transform());
    // Kept inactive while its fields are filled, so the component first becomes active with both
    // backdrops in place. That is also why this comes after BuildPause, which sets pauseDim_.
    tintObject.SetActive(false);
    auto& tint = tintObject.AddComponent<ModifyIngameUIColorToMatchCity>();
    tint.backgroundFade = screens.backgroundDim_;
    tint.backgroundFadeColourMultiply = Color(0.10f, 0.12f, 0.16f, 0.62f);
    tint.primaryColourGraphics.emplace_back(screens.pauseDim_);
    tintObject.SetActive(true);
    return screens;
}

// Lays out the bar shown during play. Each element is a Node for its place, a Panel or Circle for
// its look and a view component for its behaviour. Offsets run from the anchor, so with a top
// anchor a negative y goes down: the timer sits at -52 and the time of day at -100, 48 units
// lower. Elements needed outside this method are kept in members.
void RoundScreens::BuildHud(engine::Transform& root) {
    RectTransform& bar = FullScreen(root, "HUD");
    hud = &bar.gameObject();
    // It sits on the root object and not on the bar it hides, so hiding the bar does not switch
    // off the component that has to bring it back.
    auto& hideAfterRound = gameObject().AddComponent<HideInGameState>();
    hideAfterRound.objToHide = &bar.gameObject();
    // The same six states in which the post-game backdrop is shown, so the HUD leaves as the
    // backdrop arrives. A state added to one list belongs in the other too, or the HUD and the
    // backdrop overlap or are both absent.
    hideAfterRound.statesToHide = {GameState::CargoCountScreen,
                                   GameState::PostGame,
                                   GameState::PostGameClaimRoundContainers,
                                   GameState::PostGameCompletedStarLevel,
                                   GameState::PostGameClaimObjectives,
                                   GameState::ScoreScreen};
    HUDElements& elements = bar.gameObject().AddComponent<HUDElements>();
    hudElements = &elements;

    // Pause, top left.
    RectTransform& pause = Node(bar.transform(), "PauseButton", {0.0f, 1.0f}, {56, -52}, {72, 72});
    Image& pauseFace = Circle(pause, PANEL, false);
    // The button gets its clicks through this image, so it has to be a raycast target.
    pauseFace.raycastTarget = true;
    auto& pauseClick = pause.gameObject().AddComponent<engine::ui::Button>();
    pauseClick.targetGraphic = &pauseFace;
    pauseClick.colors.highlightedColor = Color(0.9f, 0.95f, 1.0f, 1.0f);
    PauseButton& pauseButtonComponent = pause.gameObject().AddComponent<PauseButton>();
    pauseButtonComponent.graphicsToHide.emplace_back(&pauseFace);
    // The two strokes of the pause sign: their middles are 18 units apart and each is 10 wide,
    // which leaves a gap of 8. They join the face in graphicsToHide, so the sign goes together
    // with its disc.
    for (float x : {-9.0f, 9.0f}) {
        RectTransform& stroke = Node(pause.transform(), "Stroke", {0.5f, 0.5f}, {x, 0}, {10, 30});
        pauseButtonComponent.graphicsToHide.emplace_back(&Panel(stroke, INK, "white"));
    }
    pauseButtonComponent.hiddenStates = {GameState::Game_Tutorial, GameState::Game_Tutorial_Paused,
                                         GameState::WaitForCrash};
    pauseButton = &pauseButtonComponent;

    // Time left: a ring that empties over the round, with the seconds inside.
    RectTransform& timer = Node(bar.transform(), "TimeRemaining", {0.0f, 1.0f}, {146, -52}, {76, 76});
    // Three discs on one centre make the ring: dark at 76, gold at 68 and panel-coloured at 52.
    // What shows is a gold band (68 - 52) / 2 = 8 units wide inside a dark rim of 4. The gold one
    // alone is a radial fill, so it is the one that empties.
    Circle(timer, DARK_RING, false);
    RectTransform& ring = Node(timer.transform(), "Fill", {0.5f, 0.5f}, {0, 0}, {68, 68});
    Image& fill = Circle(ring, GOLD, true);
    RectTransform& hole = Node(timer.transform(), "Hole", {0.5f, 0.5f}, {0, 0}, {52, 52});
    Circle(hole, PANEL, false);
    RectTransform& seconds = Node(timer.transform(), "Seconds", {0.5f, 0.5f}, {0, 0}, {60, 40});
    timeLabel = &Label(seconds, 24, INK, true);
    auto& circle = timer.gameObject().AddComponent<TimeRemainingViewCircleFill>();
    circle.fillImage = &fill;
    circle.reverse = true;
    circle.useGradient = true;
    circle.fillGradient = {GOLD, GOLD, Color(0.95f, 0.45f, 0.22f, 1.0f)};
    timer.gameObject().AddComponent<TimeRemainingView>().timeLabel = timeLabel;

    // The time of day: a sun moving along a short track under the timer as the round's day passes.
    RectTransform& day = Node(bar.transform(), "TimeOfDay", {0.0f, 1.0f}, {146, -100}, {76, 10});
    Panel(day, DARK_RING);
    // The area is 64 wide on a track of 76, which keeps 6 units free at either end of the sun's
    // path.
    RectTransform& dayArea = Node(day.transform(), "HandleArea", {0.5f, 0.5f}, {0, 0}, {64, 10});
    RectTransform& sun = Node(dayArea.transform(), "Sun", {0.5f, 0.5f}, {0, 0}, {16, 16});
    Circle(sun, GOLD, false);
    auto& sunSlider = day.gameObject().AddComponent<engine::ui::Slider>();
    sunSlider.handleRect = &sun;
    // The slider is only a display that TimeOfDayView moves; left interactable, the player could
    // drag the sun.
    sunSlider.SetInteractable(false);
    auto& dayView = day.gameObject().AddComponent<TimeOfDayView>();
    dayView.sunSlider = &sunSlider;

    // Score, top centre, with the city and level under it.
    RectTransform& scorePanel = Node(bar.transform(), "Score", {0.5f, 1.0f}, {0, -46}, {280, 68});
    Panel(scorePanel, PANEL);
    RectTransform& caption = Node(scorePanel.transform(), "Caption", {0.0f, 0.5f}, {56, 0}, {96, 40});
    LocalisedLabel(caption, "UI_Round_Score", 18, SOFT);
    RectTransform& value = Node(scorePanel.transform(), "Value", {1.0f, 0.5f}, {-86, 0}, {160, 56});
    scoreLabel = &Label(value, 38, INK, true);
    // Aligned right so that the last digit keeps its place while the score grows to the left.
    scoreLabel->SetAlignment(engine::TextAnchor::MiddleRight);
    auto& scoreView = scorePanel.gameObject().AddComponent<GameScoreView>();
    scoreView.valueLabel = scoreLabel;
    score = &scoreView;
    RectTransform& city = Node(bar.transform(), "CityLevel", {0.5f, 0.0f}, {0, 26}, {360, 34});
    Panel(city, Color(0.12f, 0.17f, 0.25f, 0.7f));
    RectTransform& cityText = Node(city.transform(), "Text", {0.5f, 0.5f}, {0, 0}, {340, 30});
    // The component goes on the bar, not on the city panel, because that panel is what it hides
    // when there is no text; on the panel itself it would be hidden along with it.
    auto& levelLabel = bar.gameObject().AddComponent<LevelLabel>();
    levelLabel.label = &Label(cityText, 18, INK);
    levelLabel.hideWhenEmpty = &city.gameObject();

    // A goal round's progress, under the score.
    RectTransform& goalPanel = Node(bar.transform(), "Goal", {0.5f, 1.0f}, {0, -112}, {200, 44});
    Panel(goalPanel, PANEL);
    RectTransform& goalText = Node(goalPanel.transform(), "Value", {0.5f, 0.5f}, {0, 0}, {190, 40});
    auto& goalView = goalPanel.gameObject().AddComponent<GoalProgressView>();
    goalView.valueLabel = &Label(goalText, 24, INK, true);

    // Multiplier, left of the stars.
    RectTransform& multi = Node(bar.transform(), "Multiplier", {1.0f, 1.0f}, {-258, -52}, {96, 60});
    Panel(multi, PANEL);
    RectTransform& multiText = Node(multi.transform(), "Value", {0.5f, 0.5f}, {0, 0}, {96, 56});
    auto& multiLabel = Label(multiText, 32, GOLD, true);
    // MultiplierText writes the label, and HudMultiplierView below is given this same object to
    // work through. The member points at the text, not at the view.
    auto& multiplierText = multiText.gameObject().AddComponent<MultiplierText>();
    multiplierText.multiplierlabel = &multiLabel;
    multiplier = &multiplierText;
    multi.gameObject().AddComponent<HudMultiplierView>().text = &multiplierText;

    // The star-power bar: a ring filling towards the next step-up, a star in it, the round's count.
    RectTransform& starPanel = Node(bar.transform(), "Stars", {1.0f, 1.0f}, {-112, -52}, {172, 68});
    Panel(starPanel, PANEL);
    RectTransform& starRing = Node(starPanel.transform(), "Ring", {0.0f, 0.5f}, {38, 0}, {58, 58});
    Circle(starRing, DARK_RING, false);
    RectTransform& starFill = Node(starRing.transform(), "Fill", {0.5f, 0.5f}, {0, 0}, {58, 58});
    Image& starFillImage = Circle(starFill, GOLD, true);
    // The ring starts empty and stays so until something sets its fill.
    starFillImage.SetFillAmount(0.0f);
    // The ring takes the theme's star colour, and a duller one once a crash has knocked a star off a train.
    auto& starTint = starFill.gameObject().AddComponent<NightTimeStarPanelGraphic>();
    starTint.graphic = &starFillImage;
    starTint.themeColour.colourKey = "Round_StarPanel";
    starTint.themeColourNot100.colourKey = "Round_StarPanelNot100";
    RectTransform& star = Node(starRing.transform(), "Star", {0.5f, 0.5f}, {0, 0}, {30, 30});
    Circle(star, INK, false);
    RectTransform& starCount = Node(starPanel.transform(), "Count", {1.0f, 0.5f}, {-50, 0}, {90, 56});
    Text& starText = Label(starCount, 34, INK, true);
    // The panel gets the fill image, the star and the count, all made above, so it comes last in
    // this block. The ring's fill is the panel's to drive, while its colour is left to the tint
    // component on the same image.
    auto& panel = starPanel.gameObject().AddComponent<MultiplierStarPanel>();
    panel.circleFill = &starFillImage;
    panel.starTransform = &star.transform();
    panel.numStarsText = &starText;
    panel.collectedStar.delay = 0.35f;
    // Both curves end at 1, the star's normal size, but come from opposite sides: a collected star
    // starts at 1.6 times the size and shrinks, a lost one starts at half and grows back.
    panel.collectedStar.sizeCurve = engine::AnimationCurve::EaseInOut(0, 1.6f, 1, 1);
    panel.lostStar.sizeCurve = engine::AnimationCurve::EaseInOut(0, 0.5f, 1, 1);
    panel.holdFullStarBarFor = 0.5f;
    stars = &panel;

    // Tokens picked up, under the stars.
    RectTransform& pickups = Node(bar.transform(), "Pickups", {1.0f, 1.0f}, {-112, -124}, {172, 48});
    Panel(pickups, PANEL);
    RectTransform& token = Node(pickups.transform(), "Token", {0.0f, 0.5f}, {30, 0}, {30, 30});
    Circle(token, Color(0.45f, 0.80f, 0.95f, 1.0f), false);
    RectTransform& pickupCount = Node(pickups.transform(), "Count", {1.0f, 0.5f}, {-50, 0}, {90, 44});
    pickups.gameObject().AddComponent<PickupsCollectedView>().valueLabel = &Label(pickupCount, 26, INK, true);

    // The round tokens, a slot each under the pickups; a crash may knock some out.
    RectTransform& tokenRow = Node(bar.transform(), "RoundTokens", {1.0f, 1.0f}, {-112, -176}, {172, 40});
    auto& tokenLayout = tokenRow.gameObject().AddComponent<engine::ui::HorizontalLayoutGroup>();
    tokenLayout.spacing = 4.0f;
    tokenLayout.childAlignment = engine::TextAnchor::MiddleCenter;
    // Slots are neither resized nor stretched, so each keeps the 30 by 30 its prefab sets. Five of
    // them with gaps of 4 take 5 x 30 + 4 x 4 = 166 of the row's 172 units; a sixth would need 200
    // and reach past it.
    tokenLayout.childControlWidth = tokenLayout.childControlHeight = false;
    tokenLayout.childForceExpandWidth = tokenLayout.childForceExpandHeight = false;
    auto& tokensPanel = tokenRow.gameObject().AddComponent<RoundTokensPanel>();
    tokensPanel.parentPanel = &tokenRow.transform();
    tokensPanel.roundTokenPrefab =
        std::make_shared<engine::Prefab>("RoundToken", [](engine::GameObject& slot) {
            // Slots are made outside BuildHud's own node tree, so the prefab puts its object on
            // the interface layer itself.
            slot.layer = engine::ui::UI_LAYER;
            RectTransform& node = RectTransform::Of(slot);
            node.SetSizeDelta({30, 30});
            // The socket is on the slot and the token is a child of it, so the token can go or
            // move while the dark socket stays to mark its place.
            Image& socket = Circle(node, DARK_RING, false);
            RectTransform& token = Node(slot.transform(), "Token", {0.5f, 0.5f}, {0, 0}, {26, 26});
            Circle(token, Color(0.45f, 0.80f, 0.95f, 1.0f), false);
            RectTransform& shine = Node(token.transform(), "Shine", {0.5f, 0.5f}, {-4, 4}, {8, 8});
            Circle(shine, INK, false);
            auto& element = slot.AddComponent<RoundTokenElement>();
            element.tokenImage = &socket;
            element.tokenCollectedObject = &token.transform();
            element.recollectedAnimData.duration = 1.6f;
            element.recollectedAnimData.delay = 0.3f;
            // The token belongs to the slot and is used again, so the animation must leave it in
            // existence when it finishes.
            element.recollectedAnimData.destroyTargetOnCompletion = false;
        });
    roundTokens = &tokensPanel;

    // The round's cargo count, top left under the timer, with the lost-cargo box under it.
    RectTransform& cargoPanel = Node(bar.transform(), "Cargo", {0.0f, 1.0f}, {100, -124}, {164, 48});
    Panel(cargoPanel, PANEL);
    RectTransform& crate = Node(cargoPanel.transform(), "Crate", {0.0f, 0.5f}, {28, 0}, {28, 28});
    Panel(crate, Color(0.78f, 0.55f, 0.30f, 1.0f));
    RectTransform& cargoCount = Node(cargoPanel.transform(), "Count", {1.0f, 0.5f}, {-56, 0}, {100, 44});
    auto& cargoView = cargoPanel.gameObject().AddComponent<CargoCollectedView>();
    cargoView.valueLabel = &Label(cargoCount, 26, INK, true);
    cargoView.defaultCargo = &crate.gameObject();
    RectTransform& lostBox = Node(cargoPanel.transform(), "LostCargo", {0.5f, 0.0f}, {0, 0}, {120, 0});
    // With its pivot on the top edge and its anchor on the panel's bottom edge, the box opens
    // downwards: its height goes from 0 to 40 while the upper edge stays against the panel. It is
    // created with a height of 0, the closed value set below.
    lostBox.SetPivot({0.5f, 1.0f});
    Panel(lostBox, STOP);
    RectTransform& lostText = Node(lostBox.transform(), "Count", {0.5f, 0.5f}, {0, 0}, {110, 36});
    cargoView.lostCargoLabel = &Label(lostText, 22, INK, true);
    cargoView.lostCargoDisplay = &lostBox;
    cargoView.lostCargoHeightClosed = 0.0f;
    cargoView.lostCargoHeightOpen = 40.0f;
    cargo = &cargoView;

    // The round's coins, under the cargo count.
    RectTransform& coinPanel = Node(bar.transform(), "CoinsCollected", {0.0f, 1.0f}, {100, -180}, {164, 48});
    Panel(coinPanel, PANEL);
    RectTransform& coin = Node(coinPanel.transform(), "Coin", {0.0f, 0.5f}, {28, 0}, {28, 28});
    Circle(coin, GOLD, false);
    RectTransform& coinCount = Node(coinPanel.transform(), "Count", {1.0f, 0.5f}, {-56, 0}, {100, 44});
    auto& coinsView = coinPanel.gameObject().AddComponent<CoinsCollectedView>();
    coinsView.label = &Label(coinCount, 26, INK, true);
    coinsCollected = &coinsView;

    // A crash round's multiplier, where the score multiplier would be.
    RectTransform& crashMulti =
        Node(bar.transform(), "CrashMultiplier", {1.0f, 1.0f}, {-258, -124}, {96, 60});
    Panel(crashMulti, STOP);
    RectTransform& crashText = Node(crashMulti.transform(), "Value", {0.5f, 0.5f}, {0, 0}, {96, 56});
    auto& crashView = crashMulti.gameObject().AddComponent<CrashMultiplierView>();
    crashView.multiplierLabel = &Label(crashText, 32, INK, true);
    // Gives the label a value from the outset, so it does not stand blank before the first crash.
    crashView.UpdateMultiplier(1);
    crashMultiplier = &crashView;

    // The speed-up boost, bought with a rocket booster, bottom right; its ring empties as the boost runs.
    RectTransform& boost = Node(bar.transform(), "SpeedUpBoost", {1.0f, 0.0f}, {-70, 70}, {92, 92});
    Image& boostFace = Circle(boost, GO, false);
    boostFace.raycastTarget = true;
    auto& boostClick = boost.gameObject().AddComponent<engine::ui::Button>();
    boostClick.targetGraphic = &boostFace;
    RectTransform& boostRing = Node(boost.transform(), "Fill", {0.5f, 0.5f}, {0, 0}, {92, 92});
    // A translucent dark sweep as large as the face, laid over it: the green shows clearly
    // wherever the sweep has gone.
    Image& boostFill = Circle(boostRing, Color(0.05f, 0.10f, 0.08f, 0.55f), true);
    // Two arrows: fast forward.
    for (float x : {-9.0f, 9.0f}) {
        RectTransform& arrow = Node(boost.transform(), "Arrow", {0.5f, 0.5f}, {x, 0}, {34, 34});
        Panel(arrow, INK, "arrow").SetType(Image::Type::Simple);
        // A quarter turn about z takes the sprite's downward direction (0, -1) to (1, 0), so both
        // arrows point right.
        arrow.transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});  // the sprite points down
    }
    auto& boostButton = boost.gameObject().AddComponent<ActivateTimedBoostButton>();
    boostButton.boostToActivate = engine::Resources::Load<IngameBoost>(SPEED_UP_BOOST);
    // One use costs one rocket booster, the same currency the offer in the crash window sells and
    // the badge below counts.
    boostButton.requiredToActivate =
        economy::CurrencyAmount(economy::Currency(economy::Currency::ROCKET_BOOSTERS), 1);
    boostButton.button = &boostClick;
    boostButton.fillImage = &boostFill;
    boostButton.reverseFill = false;
    boostButton.beforeUseRadialDisplayIsFull = true;
    // How many rocket boosters the player holds, on the button's corner.
    NotificationCircle& rockets =
        NotificationCircle::CreateOnCorner(boost.transform(), "SPEED_UP_BOOST_BADGE", 34.0f, {-4.0f, -4.0f});
    rockets.inactiveColor = Color(0.16f, 0.20f, 0.27f, 1.0f);
    boostButton.noteificationCircle = &rockets;
    speedUp = &boostButton;

    // Ties each HUDElement key to the object that stands for it, so this has to follow the panels'
    // creation. Pause, timer, time of day, city label, round tokens and the boost button have no
    // key here, and HUDElements therefore has no handle on them.
    elements.hudlist = {{HUDElement::SCORE, &scorePanel.gameObject()},
                        {HUDElement::MULTIPLIER, &multi.gameObject()},
                        {HUDElement::STAR_COUNT, &starPanel.gameObject()},
                        {HUDElement::PICKUP_COUNT, &pickups.gameObject()},
                        {HUDElement::CARGO_COUNT, &cargoPanel.gameObject()},
                        {HUDElement::COINS_COLLECTED, &coinPanel.gameObject()},
                        {HUDElement::CRASH_MULTIPLIER, &crashMulti.gameObject()},
                        {HUDElement::GOAL_PROGRESS, &goalPanel.gameObject()}};
}

void RoundScreens::BuildPostGame(engine::Transform& root) {
    // The darkened background of the post-game states, a button that hurries the screens.
    RectTransform& back = FullScreen(root, "PostGameBackground");
    Image& dim = Panel(back, DIM, "white");
    dim.SetType(Image::Type::Simple);
    // The backdrop has to catch clicks itself: this is where a tap beside the windows lands, and
    // the same event is what the stars screen takes as its tap.
    dim.raycastTarget = true;
    auto& backButton = back.gameObject().AddComponent<engine::ui::Button>();
    backButton.targetGraphic = &dim;
    // A press must not recolour the image: it covers the whole screen, so a button tint would
    // flash all of it and disturb the city's colour.
    backButton.transition = engine::ui::Transition::None;
    background = &backButton;
    auto& backWindow = back.gameObject().AddComponent<ShowForGameStates>();
    backWindow.showInStates = {GameState::CargoCountScreen,
                               GameState::PostGameClaimRoundContainers,
                               GameState::PostGame,
                               GameState::PostGameCompletedStarLevel,
                               GameState::PostGameClaimObjectives,
                               GameState::ScoreScreen};
    // The darkening takes the city's colour (applied once the pause screen exists too, in Create).
    backgroundDim_ = &dim;
    // On the root object, since the backdrop it manages is hidden outside the post-game states.
    auto& backLogic = gameObject().AddComponent<GameCanvasBackground>();
    backLogic.button = &backButton;
    backLogic.showerHider = &backWindow;

    // The count-up: delivered cargo on the left, lost cargo on the right.
    RectTransform& window = Node(root, "CargoCountUp", {0.5f, 0.5f}, {0, -10}, {940, 470});
    Panel(window, PANEL);
    auto& windowCanvas = window.gameObject().AddComponent<ShowForGameStates>();
    // The window stays up through the container claims as well, so it does not blink out between
    // the two states.
    windowCanvas.showInStates = {GameState::CargoCountScreen, GameState::PostGameClaimRoundContainers};
    countUpWindow = &windowCanvas;
    RectTransform& title = Node(window.transform(), "Title", {0.5f, 1.0f}, {0, -40}, {400, 48});
    LocalisedLabel(title, "UI_Round_CargoCount", 34, INK, true);

    // The two grids side by side (a divider between them), their cells sized for the round's counts.
    RectTransform& grids = Node(window.transform(), "Grids", {0.5f, 0.5f}, {0, -45}, {860, 290});
    auto& row = grids.gameObject().AddComponent<engine::ui::HorizontalLayoutGroup>();
    // The two grids share the room; the divider keeps its width (and the right grid shown, even empty).
    row.childForceExpandWidth = false;
    // SplitGridLayout is handed the row, both grids and the divider, and works out one cell size
    // for the two sides. The normal size given below repeats the node's own 860 by 290, so a
    // change to one calls for the same change to the other.
    auto& split = grids.gameObject().AddComponent<SplitGridLayout>();
    split.layoutGroup = &row;
    split.panelSpacing = 12.0f;
    split.maxSize = {64.0f, 64.0f};
    split.sizeForNormalAspectRatio = {860.0f, 290.0f};
    split.sizeForWideAspectRatio = {880.0f, 280.0f};
    // A cell is a bare rect with no graphic; its size comes from the grid that holds it.
    split.prefab =
        std::make_shared<engine::Prefab>("CargoCell", [](engine::GameObject& go) { RectTransform::Of(go); });
    // Makes one side and returns its grid. The width of 416 is each side's share of the row: 860
    // less the 4 of the divider and two gaps of 12 leaves 832, and half of that is 416. The layout
    // element then keeps the halves equal, whatever the cells hold.
    const auto side = [&](const char* name, Color tint) -> engine::ui::GridLayoutGroup& {
        RectTransform& frame = Node(grids.transform(), name, {0.5f, 0.5f}, {0, 0}, {416, 290});
        Panel(frame, tint);
        // Each side takes half the room, whatever its cells would prefer.
        auto& element = frame.gameObject().AddComponent<engine::ui::LayoutElement>();
        element.minW = 0.0f;
        element.preferredW = 0.0f;
        element.flexibleW = 1.0f;
        auto& grid = frame.gameObject().AddComponent<engine::ui::GridLayoutGroup>();
        // The cell size is worked out for the whole panel: little padding and no spacing (a box is
        // smaller than its cell) keep every cell inside its side.
        grid.padding = {4, 4, 4, 4};
        grid.childAlignment = engine::TextAnchor::UpperCenter;
        return grid;
    };
    split.leftGrid = &side("Delivered", Color(0.18f, 0.26f, 0.22f, 1.0f));
    RectTransform& divider = Node(grids.transform(), "Divider", {0.5f, 0.5f}, {0, 0}, {4, 270});
    Panel(divider, Color(0.30f, 0.36f, 0.45f, 1.0f), "white");
    auto& dividerElement = divider.gameObject().AddComponent<engine::ui::LayoutElement>();
    // Equal minimum and preferred widths with no flexible share pin the divider at 4 units, so the
    // spare room goes to the two sides.
    dividerElement.minW = dividerElement.preferredW = 4.0f;
    dividerElement.flexibleW = 0.0f;
    split.middlePanel = &divider.gameObject();
    split.rightGrid = &side("Lost", Color(0.27f, 0.17f, 0.18f, 1.0f));
    // The captions over the two grids.
    for (const auto& [name, key, x] : {std::tuple{"DeliveredCaption", "UI_Round_Delivered", -217.0f},
                                       std::tuple{"LostCaption", "UI_Round_Lost", 217.0f}}) {
        RectTransform& caption = Node(window.transform(), name, {0.5f, 0.5f}, {x, 128}, {300, 32});
        LocalisedLabel(caption, key, 22, SOFT, true);
    }
    // Placed on the root object, so the counting does not depend on whether its window is active.
    auto& countUpComponent = gameObject().AddComponent<PostGameCountUpCargo>();
    countUpComponent.splitLayout = &split;
    RectTransform& passes = Node(window.transform(), "Pass", {0.0f, 1.0f}, {100, -40}, {120, 56});
    auto& passText = passes.gameObject().AddComponent<MultiplierText>();
    passText.multiplierlabel = &Label(passes, 40, GOLD, true);
    countUpComponent.multiplierText = &passText;
    countUp = &countUpComponent;

    // The coin counter in the window's corner; coins fly to its icon.
    RectTransform& pill = Node(window.transform(), "Coins", {1.0f, 1.0f}, {-130, -40}, {220, 56});
    Panel(pill, Color(0.07f, 0.10f, 0.15f, 1.0f));
    RectTransform& icon = Node(pill.transform(), "CoinIcon", {0.0f, 0.5f}, {32, 0}, {38, 38});
    Circle(icon, GOLD, false);
    RectTransform& balance = Node(pill.transform(), "Balance", {1.0f, 0.5f}, {-86, 0}, {150, 50});
    Text& balanceText = Label(balance, 30, INK, true);
    balanceText.SetAlignment(engine::TextAnchor::MiddleRight);
    auto& label = balance.gameObject().AddComponent<economy::CurrencyLabel>();
    // Only the number is shown; the icon beside it says which currency it is.
    label.formatText = "{0}";
    coins = &label;

    // A layer over the whole screen, made after the window, so coins can start from any place on
    // it and are not tied to the window's rect.
    RectTransform& flight = FullScreen(root, "CoinFlight");
    auto& animation = flight.gameObject().AddComponent<economy::CurrencyCollectionAnimation>();
    animation.forCurrency = economy::Currency::Coins();
    // Taken together with the durations below, a coin lands between 0.45 and 0.8 seconds after it
    // is sent off, so a batch arrives spread out and not in one lump.
    animation.delayRange = {0.0f, 0.1f};
    animation.durationRange = {0.45f, 0.7f};
    animation.scaleRange = {0.8f, 1.1f};
    animation.randomStartOffset = {10.0f, 10.0f};
    animation.coinSize = 24.0f;
    // The coins' goal is the icon in the count-up window, so that window has to be built before
    // this layer.
    animation.target = &icon.transform();
    coinFlight = &animation;
}

// Builds the crash window and gives it its services. It has to follow BuildPostGame, whose
// count-up it is linked with in both directions that matter here: the count-up gets the crash
// manager and then the finished window.
void RoundScreens::BuildSalvage(engine::Transform& root, GameSalvageCargoWindow::Services services) {
    // Over the count-up's grids: the crash, and the offer to clear the wreck and play on.
    RectTransform& window = Node(root, "SalvageWindow", {0.5f, 0.5f}, {0, -10}, {560, 300});
    // Inactive until the last line, so neither the window nor the booster offer inside it starts
    // before its references are set. The offer subscribes to the crash window in Start and does
    // not look for it again.
    window.gameObject().SetActive(false);
    // A solid back inside the rounded face, so nothing behind shows through its translucent middle.
    RectTransform& back = Node(window.transform(), "Back", {0.5f, 0.5f}, {0, 0}, {530, 270});
    Panel(back, Color(0.36f, 0.16f, 0.16f, 1.0f), "white").SetType(Image::Type::Simple);
    RectTransform& face = Node(window.transform(), "Face", {0.5f, 0.5f}, {0, 0}, {560, 300});
    face.StretchToParent();
    Panel(face, Color(0.36f, 0.16f, 0.16f, 1.0f));
    // One group over the whole window lets the component fade back, words and buttons together.
    auto& group = window.gameObject().AddComponent<engine::ui::CanvasGroup>();
    RectTransform& title = Node(window.transform(), "Title", {0.5f, 1.0f}, {0, -48}, {500, 52});
    LocalisedLabel(title, "UI_Salvage_Title", 36, INK, true);
    RectTransform& body = Node(window.transform(), "Body", {0.5f, 1.0f}, {0, -112}, {500, 60});
    LocalisedLabel(body, "UI_Salvage_Body", 22, SOFT);
    engine::ui::Button& watch =
        Button(window.transform(), "Watch", "UI_Salvage_Watch", {0.5f, 0.0f}, {-130, 60}, {240, 64}, GO);
    engine::ui::Button& skip =
        Button(window.transform(), "Skip", "UI_Salvage_Skip", {0.5f, 0.0f}, {130, 60}, {240, 64}, NEUTRAL);
    auto& component = window.gameObject().AddComponent<GameSalvageCargoWindow>();
    component.canvas = &group;
    component.adButton = &watch;
    component.skipButton = &skip;
    // LocalisedLabel put this component on the node; the window needs it, and not the plain text,
    // to be able to change the message in the player's language.
    component.body = body.gameObject().GetComponent<LocalisedUIText>();
    if (PostGameCountUpCargo* count = countUp.Get()) count->crashes = services.crashes;
    // Copied first, because the next line moves the services away and the booster offer still
    // needs the statistics. The crash manager is read above for the same reason.
    const engine::Ref<LevelStats> stats = services.stats;
    component.Bind(std::move(services));
    salvage = &component;
    if (PostGameCountUpCargo* count = countUp.Get()) count->salvageCargoWindow = &component;
    BuildBoosterOffer(window.transform(), component, stats);
    window.gameObject().SetActive(true);
}

void RoundScreens::BuildBoosterOffer(engine::Transform& window, GameSalvageCargoWindow& crash,
                                     engine::Ref<LevelStats> stats) {
    // Between the crash's words and its buttons: rocket boosters for the next round, for a player short of
    // them; it fades in and out with the count-up of a crashed round.
    auto item = engine::Resources::Load<economy::TabbedShopItemData>(BOOSTER_OFFER_ITEM);
    // Without the shop item there is nothing to sell: the crash window stays complete, and
    // boosterOffer is left unset.
    if (!item) return;
    engine::ui::Button& face = Button(window, "BoosterOffer", "", {0.5f, 1.0f}, {0, -172}, {420, 46},
                                      Color(0.86f, 0.62f, 0.20f, 1.0f));
    auto& fade = face.gameObject().AddComponent<engine::ui::CanvasGroup>();
    // Starts transparent and is also hidden on waking, so the offer does not flash up before its
    // first visibility check.
    fade.alpha = 0.0f;
    auto& tween = face.gameObject().AddComponent<UIShowHideTween>();
    tween.tweenPosition = false;
    tween.tweenAlpha = true;
    // The offer's own SetShown decides when it comes and goes. Following the parent's events would
    // bring it out with the window even for a player who has boosters enough.
    tween.showOnParentShowEvent = tween.hideOnParentHideEvent = false;
    tween.hideOnAwake = true;
    // Along its foot, how far the coins go towards the price: the balance at once, and easing behind it
    // what has landed.
    RectTransform& track = Node(face.transform(), "Fill", {0.5f, 0.0f}, {0, 7}, {340, 6});
    Panel(track, DARK_RING, "white").SetType(Image::Type::Simple);
    // Makes one bar of the track: an area stretched over it, a bar of no width at the left edge,
    // and a slider that widens the bar with its value. It cannot be dragged and starts at zero.
    // Called twice, it lays the landed amount over the balance.
    const auto fill = [&track](const char* name, Color colour) -> engine::ui::Slider& {
        RectTransform& area = Node(track.transform(), name, {0.5f, 0.5f}, {0, 0}, {340, 6});
        area.StretchToParent();
        RectTransform& bar = Node(area.transform(), "Bar", {0.0f, 0.5f}, {0, 0}, {0, 6});
        Panel(bar, colour, "white").SetType(Image::Type::Simple);
        auto& slider = area.gameObject().AddComponent<engine::ui::Slider>();
        slider.fillRect = &bar;
        slider.SetInteractable(false);
        slider.SetValue(0.0f);
        return slider;
    };
    engine::ui::Slider& real = fill("Balance", Color(0.55f, 0.45f, 0.20f, 1.0f));
    engine::ui::Slider& landed = fill("Landed", GOLD);
    auto& offer = face.gameObject().AddComponent<PurchaseButtonBoostersIngame>();
    // No parentButton is set here, so the offer's Start falls back to this button and switches
    // that one on and off.
    offer.button = &face;
    offer.realValueSlider = &real;
    offer.tempValueSlider = &landed;
    offer.itemToBuy = std::move(item);
    offer.currencyThresholdToShow = BOOSTER_OFFER_THRESHOLD;
    // The label is found by the child's name, so \"Text\" has to stay the name that Button gives
    // it. The offer writes its words there, with the price put in, each time it is shown.
    offer.priceLabel = face.transform().Find("Text")->gameObject().GetComponent<Text>();
    offer.textWithPrice = LocalisedString("UI_Salvage_BuyBoosters");
    offer.salvageWindow = &crash;
    offer.showHideTween = &tween;
    offer.stats = stats;
    boosterOffer = &offer;
}

// Builds the stars screen, the state that starts it and the link between the two. A null `states`
// is passed on as it is; the screens are built all the same.
void RoundScreens::BuildStars(engine::Transform& root, engine::Ref<LevelStats> stats,
                              GameStateManager* states) {
    // After a round with every star: the stars burst out over the screen and fly together under the title.
    RectTransform& screen = FullScreen(root, "StarsScreen");
    // The state's window: it fades in as the round enters the state and, once the stars are done, fades out
    // and moves the round on to the score screen.
    screen.gameObject().SetActive(false);
    auto& window = screen.gameObject().AddComponent<GameStateCanvas>();
    // Both ends of the window's job are named here: the state that brings it up and the one that
    // follows its fade-out. The stars routine only asks it to close.
    window.showForState = GameState::PostGameCompletedStarLevel;
    window.nextState = GameState::ScoreScreen;
    screen.gameObject().SetActive(true);
    RectTransform& title = Node(screen.transform(), "Title", {0.5f, 1.0f}, {0, -70}, {700, 60});
    LocalisedLabel(title, "UI_Stars_AllCollected", 44, GOLD, true);
    RectTransform& container = Node(screen.transform(), "Stars", {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Both markers are children of the container the stars are made in. The routine copies their
    // local positions straight onto the stars, so under another parent the flight would start and
    // end in the wrong place. Here the stars rise from 300 below the middle and gather 200 above
    // it.
    RectTransform& from = Node(container.transform(), "From", {0.5f, 0.5f}, {0, -300}, {0, 0});
    RectTransform& to = Node(container.transform(), "To", {0.5f, 0.5f}, {0, 200}, {0, 0});

    auto& state = gameObject().AddComponent<PostGameCompletedStarLevelState>();
    // The state is bound before the stars screen subscribes to it further down, so it has its
    // statistics and its stack by the time it can be entered.
    state.Bind(stats, states);
    starLevelState = &state;
    // This local hides the member `stars`, which is the HUD's star panel. The screen itself is
    // kept in starsScreen.
    auto& stars = gameObject().AddComponent<PostGameStarsScreen>();
    stars.screenObject = &screen.gameObject();
    stars.window = &window;
    stars.starContainer = &container.transform();
    stars.starsComeFrom = &from.transform();
    stars.starsFlyTo = &to.transform();
    stars.starPrefab = std::make_shared<engine::Prefab>("CollectedStar", [](engine::GameObject& star) {
        // Stars are made while the round runs, so each one is put on the interface layer here.
        star.layer = engine::ui::UI_LAYER;
        RectTransform& node = RectTransform::Of(star);
        node.SetSizeDelta({56, 56});
        Circle(node, GOLD, false);
        RectTransform& shine = Node(star.transform(), "Shine", {0.5f, 0.5f}, {-8, 8}, {18, 18});
        Circle(shine, Color(1.0f, 0.97f, 0.8f, 1.0f), false);
    });
    // Two rings of places round the screen's middle.
    for (int i = 0; i < 16; ++i) {
        // Sixteen steps of 22.5 degrees, even ones on the inner ring and odd ones on the outer.
        // The rings are stretched by 1.4 across and 0.8 upwards to suit a wide screen: i = 0 gives
        // (280, 0), i = 1 about (388, 92) and i = 4 (0, 160).
        const float a = static_cast<float>(i) * 2.0f * engine::Mathf::PI / 16.0f;
        const float r = i % 2 ? 300.0f : 200.0f;
        stars.attachPositions.emplace_back(std::cos(a) * r * 1.4f, std::sin(a) * r * 0.8f, 0.0f);
    }
    // Small shifts that break up the regular rings. There are five for sixteen places, so star 5
    // has the same shift as star 0.
    stars.randomOffsets = {{12, -8, 0}, {-10, 14, 0}, {6, 10, 0}, {-14, -6, 0}, {0, 18, 0}};
    // Comes last, so the screen has its places, prefab and window by the time the state can start
    // it.
    stars.Bind(stats, state);
    starsScreen = &stars;
}

// Creates the objective panel and lets the star state ask it a question. It has to follow
// BuildStars; before that starLevelState is empty and the question would not be connected.
void RoundScreens::BuildObjectivePanel(engine::Transform& root, GameStateManager* states) {
    // The city the round is played for: its highest-priority objective is the round's.
    RoundObjectivePanel& panel = RoundObjectivePanel::Create(
        root,
        []() -> objectives::CityObjective* {
            // The objective is looked up when the panel asks, not while the screens are built. A
            // launch location that is not a city fails the cast and gives no objective, as does an
            // objective system that is not up yet.
            const auto* city = dynamic_cast<const CityLocation*>(
                LevelController::StaticLaunchConfiguration().CityLocation().get());
            if (!city || !objectives::ObjectiveSystemManager::IsInitialised()) return nullptr;
            const auto* system = objectives::ObjectiveSystemManager::instance();
            return system ? system->GetHighestPriorityHomeCityObjective(*city) : nullptr;
        },
        states);
    objectivePanel = &panel;
    if (PostGameCompletedStarLevelState* state = starLevelState.Get())
        state->finishedObjectiveToShow = [ref = engine::Ref<RoundObjectivePanel>(&panel)] {
            // The state may outlive the panel, so the lambda holds a reference that it tests, not
            // a bare pointer. With the panel gone the answer is that there is nothing to show.
            const RoundObjectivePanel* p = ref.Get();
            return p && p->WillShowFinishObjectiveAfterGameRound();
        };
}

// Builds the pause screen. The buttons get no click handlers here: each carries a component that
// does its work, so all this method settles is their look, their place and which component goes on
// which.
void RoundScreens::BuildPause(engine::Transform& root) {
    RectTransform& view = FullScreen(root, "PauseView");
    Image& dim = Panel(view, DIM, "white");
    dim.SetType(Image::Type::Simple);
    // Takes the clicks beside the panel, so they do not reach the HUD buttons underneath.
    dim.raycastTarget = true;
    // Kept for the city tint, which Create sets up as soon as this method returns.
    pauseDim_ = &dim;
    RectTransform& panel = Node(view.transform(), "Panel", {0.5f, 0.5f}, {0, 0}, {420, 380});
    Panel(panel, PANEL);
    RectTransform& title = Node(panel.transform(), "Title", {0.5f, 1.0f}, {0, -52}, {360, 56});
    LocalisedLabel(title, "UI_Round_Paused", 40, INK, true);
    // The three buttons stand 80 units apart and are 62 high, which leaves 18 between them: -136,
    // -216 and -296 from the panel's top.
    resumeButton =
        &Button(panel.transform(), "Resume", "UI_Round_Resume", {0.5f, 1.0f}, {0, -136}, {300, 62}, GO);
    resumeButton->gameObject().AddComponent<ResumeFromPauseButton>();
    restartButton = &Button(panel.transform(), "Restart", "UI_Round_Restart", {0.5f, 1.0f}, {0, -216},
                            {300, 62}, NEUTRAL);
    restartButton->gameObject().AddComponent<RestartFromPauseButton>();
    quitButton =
        &Button(panel.transform(), "Quit", "UI_Round_Quit", {0.5f, 1.0f}, {0, -296}, {300, 62}, STOP);
    // Quitting leaves the round by loading the world scene.
    quitButton->gameObject().AddComponent<LoadSceneOnClick>().sceneToLoad = Scenes::World;
    RectTransform& version = Node(view.transform(), "Version", {1.0f, 0.0f}, {-170, 24}, {320, 28});
    auto& versionLabel = version.gameObject().AddComponent<GameVersionLabel>();
    versionLabel.label = &Label(version, 16, SOFT);
    versionLabel.label->SetAlignment(engine::TextAnchor::MiddleRight);
    // Added to the finished view, once the panel, buttons and version label are all in it.
    pauseView = &view.gameObject().AddComponent<PauseView>();
}

namespace {}  // namespace

// Rounds with a window get their screens; a headless run has nobody to show them to, and its post-game
// states move on by themselves, unless it is asked to build them (--screens) to see which are shown.
void RegisterRoundScreensPart() {
    // The function runs for each round put together and does its lookups at that moment. Whatever
    // it searches for has to exist by then, so the order number matters: a crash manager made
    // later would leave salvage.crashes empty.
    RoundAssembly::RegisterPart(
        "RoundScreens", RoundAssembly::ROUND_VIEW + 40, [](engine::GameObject& round) {
            if (engine::Application::isHeadless() && !engine::Application::commandLine().screens) return;
            // The crash window's round services, gathered where the round is put together.
            GameSalvageCargoWindow::Services salvage;
            salvage.stats = RoundContext::On(round).levelStats();
            salvage.crashes = engine::FindObjectOfType<TrainCrashManager>(true);
            // Purchases are optional. Without them the pointer stays empty, and the advert
            // blocking below does nothing.
            if (const auto* purchases = round.GetComponent<economy::ScenePurchases>())
                salvage.purchases = purchases->purchases();
            // The save is looked up at each call, so a change of player is followed. With no
            // active save the answer is no, as if the offer had never been made.
            salvage.offeredBefore = [] {
                PlayerDataStore* save = ActiveSave();
                return save && save->GetInt(GameSalvageCargoWindow::OFFERED_KEY, 0) > 0;
            };
            // Writes the mark that offeredBefore reads and saves at once, so it survives a round
            // that is broken off. With no progression loaded or no active player data nothing is
            // recorded, and the offer counts as new next time.
            salvage.rememberOffer = [] {
                if (!PlayerProgression::IsLoaded()) return;
                PlayerProgression& progression = *PlayerProgression::instance();
                if (PlayerDataStore* save = progression.activePlayerData()) {
                    save->SetInt(GameSalvageCargoWindow::OFFERED_KEY, 1);
                    progression.Save();
                }
            };
            salvage.random01 = [] { return engine::Random::value(); };
            salvage.automatedPlayer = [] { return UIPlatformHooks::AutoPlayRunning(); };
            // The capture copies salvage.purchases at this point, so it has to stay below the
            // lines that fill it in.
            salvage.blockInterstitials = [purchases = salvage.purchases](float seconds) {
                if (economy::RewardedAdverts* adverts = purchases ? purchases->adverts() : nullptr)
                    adverts->BlockInterstitialsFor(seconds);
            };
            // Scripted adverts (--adverts) are answered on this machine: they play without the network.
            salvage.networkReachable = [] {
                return UIPlatformHooks::NetworkReachable() ||
                       !engine::PlatformServices::Adverts().NeedsNetwork();
            };
            // The callback has to be run on either path, as the caller waits for it: the
            // platform's alert receives it, and where there is no alert it is called straight
            // away. It is tested first because calling an empty std::function throws.
            salvage.showNoNetworkAlert = [](std::function<void()> answered) {
                if (const auto& alert = UIPlatformHooks::Get().showInternetUnavailableThen)
                    alert(std::move(answered));
                else if (answered)
                    answered();
            };
            // The services are moved, not copied; `salvage` is not to be used after this call.
            RoundScreens::Create(round.transform(), std::move(salvage));
        });
}

}  // namespace sy
