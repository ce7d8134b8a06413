/*
 * Builds the whole score screen in code, once, out of nodes, panels and labels. Read first takes
 * timings, level name keys and sound cues from the scene data; Build then makes the canvas, the
 * window, the tabs and the buttons, and calls BuildScorePage and BuildStarsPage for two of the
 * three pages. The components on those nodes are wired through pointers to each other's objects,
 * and `view`, `medals` and the other refs carry results from one builder to the next, so the order
 * of steps in Build matters. Settings are copied into the components while building, so values
 * read after that do not reach a finished screen. The round is bound to the view last, when its
 * fields and listeners are filled in.
 */
#include "roundscreens/scorescreen/score_screen.h"

#include <algorithm>

#include "engine/assets/prefab.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/canvas_group.h"
#include "engine/ui/core/canvas_scaler.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/events/base_raycaster.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "engine/ui/layout/horizontal_or_vertical_layout_group.h"
#include "engine/ui/text/text.h"
#include "round/states/game_state_manager.h"
#include "roundscreens/hud/labels/game_value_label.h"
#include "roundscreens/postgame/game_menu_panel_cargo_count_group.h"
#include "roundscreens/scorescreen/game_reward_cycling_star_count.h"
#include "roundscreens/scorescreen/game_reward_earnings_panel.h"
#include "roundscreens/scorescreen/game_reward_high_score_panel.h"
#include "roundscreens/scorescreen/game_reward_leaderboard_view_table.h"
#include "roundscreens/scorescreen/game_reward_quit_button.h"
#include "roundscreens/scorescreen/game_reward_score_panel.h"
#include "roundscreens/scorescreen/game_reward_star_medal.h"
#include "roundscreens/scorescreen/game_reward_star_medal_percent_display.h"
#include "roundscreens/scorescreen/game_reward_star_medals_panel.h"
#include "roundscreens/scorescreen/game_reward_toggle_manager.h"
#include "roundscreens/scorescreen/game_reward_view.h"
#include "roundscreens/scorescreen/post_game_open_star_medals.h"
#include "ui/components/container_flashing.h"
#include "ui/controls/two_tone_button.h"
#include "ui/controls/two_tone_graphic.h"
#include "ui/labels/cycling_labels.h"
#include "ui/localisation/language/localisation.h"
#include "ui/localisation/text/localised_ui_text.h"
#include "ui/round/round_widgets.h"

namespace sy {

SY_REGISTER_COMPONENT(ScoreScreen);

namespace {

using engine::Color;
using engine::ui::Image;
using engine::ui::RectTransform;
using engine::ui::Text;
using namespace round_ui;

// The alpha of 0.7 lets the game behind the window show through faintly.
const Color SCORE_DIM{0.02f, 0.04f, 0.08f, 0.7f};
const Color SCORE_CARD{0.16f, 0.22f, 0.32f, 1.0f};
const Color CRATE{0.78f, 0.55f, 0.30f, 1.0f};
const Color TOKEN{0.45f, 0.80f, 0.95f, 1.0f};

// Reads one duration into `out`, whose current value doubles as the default, so an absent field
// changes nothing. A negative value is logged and dropped: with medalUnlockDelay at 2, a field of
// -1 leaves it at 2.
void ReadSeconds(const engine::FieldReader& r, std::string_view key, float& out) {
    const float value = r.Get<float>(key, out);
    // The test is strict, so 0 is accepted as a duration.
    if (value < 0.0f) {
        engine::Log::Error("{0}: field '{1}': {2} is below 0; keeping {3}", r.file(), r.FieldPath(key), value,
                           out);
        return;
    }
    out = value;
}

/// A button of the screen in two tones: a face of `face` and a label in the text colour, which flashes
/// between a gold face with dark text and a dark face with gold text (its pressed pair) while it is told to.
TwoToneButton& ScoreTwoToneButton(engine::Transform& parent, const char* name, const char* key,
                                  engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                                  Color face) {
    // `size` is used twice, for the button's node and for its label, so the text may use the full
    // face.
    RectTransform& rt = Node(parent, name, anchor, position, size);
    // The plate starts white for the same reason as the label further down: SetFaceColors supplies
    // the visible colour.
    Image& image = Panel(rt, Color::White(), "button");
    image.raycastTarget = true;
    auto& button = rt.gameObject().AddComponent<TwoToneButton>();
    button.targetGraphic = &image;
    button.SetFaceColors(face, PANEL);
    // The font size passed for the label is 0.45 of the button's height, held to at most 28: a tab
    // 50 high gets 22.5, while the quit button, 64 high, would reach 28.8 and gets 28.
    RectTransform& label = Node(rt.transform(), "Text", {0.5f, 0.5f}, {0, 0}, size);
    // White underneath: the button's colours tint it.
    Text& text = LocalisedLabel(label, key, std::min(28.0f, size.y * 0.45f), Color::White(), true);
    // The label joins the graphics that the button colours itself, so the text colours below are
    // set on the button and not on the Text.
    button.elementGraphics.emplace_back(&text);
    button.elementColors.normalColor = INK;
    button.elementColors.highlightedColor = INK;
    button.elementColors.pressedColor = GOLD;
    // Comes after the face, the label and the colours are set, so that the refresh works on the
    // complete button.
    button.ForceUpdate();
    return button;
}

// Makes a round graphic by drawing the "knob" sprite whole, as a Simple image. The image is
// returned so that a caller can change it further, as the medal's grey arc does when it turns
// itself into a Filled one.
Image& ScoreCircle(RectTransform& node, Color colour) {
    Image& image = Panel(node, colour, "knob");
    image.SetType(Image::Type::Simple);
    return image;
}

/// One medal: a card with the level's name, a ring in the medal's colour holding the percentage (or the
/// tick of a won medal), the reward still to win and a frame while its level is the chosen one.
void BuildMedal(engine::GameObject& root, float countDelay, float unlockDelay, float tickSeconds,
                const ScreenSoundCues& sounds) {
    // The root is created by the prefab that BuildStarsPage sets up, so this function only dresses
    // it: layer and size first, then children, then the components that point at them.
    root.layer = engine::ui::UI_LAYER;
    RectTransform& card = RectTransform::Of(root);
    card.SetSizeDelta({200, 250});
    Image& face = Panel(card, SCORE_CARD);
    // The card's face takes the clicks and is the button's target graphic, so the medal can be
    // pressed across its whole area.
    face.raycastTarget = true;
    auto& button = root.AddComponent<engine::ui::Button>();
    button.targetGraphic = &face;
    // No colour change on hover or press: the chosen medal is marked by the "Selected" frame
    // instead.
    button.transition = engine::ui::Transition::None;

    // The frame is 6 larger than the card both ways, which leaves a border of 3 on each side.
    RectTransform& frame = Node(root.transform(), "Selected", {0.5f, 0.5f}, {0, 0}, {206, 256});
    Image& frameImage = Panel(frame, GOLD, "frame");

    RectTransform& name = Node(root.transform(), "Name", {0.5f, 1.0f}, {0, -28}, {190, 36});
    Text& nameLabel = Label(name, 24, INK, true);

    RectTransform& ring = Node(root.transform(), "Ring", {0.5f, 0.5f}, {0, 6}, {120, 120});
    // The ring is made of stacked discs, not of a ring sprite: this gold disc lies at the bottom,
    // the grey arc covers part of it, and the hole covers the middle of both. Siblings draw in the
    // order they are made, so that order has to stay.
    Image& circle = ScoreCircle(ring, GOLD);
    // The ring's part not won yet, swept back from the top: the gold left is the share won.
    RectTransform& arcNode = Node(ring.transform(), "Unwon", {0.5f, 0.5f}, {0, 0}, {120, 120});
    Image& arc = ScoreCircle(arcNode, Color(0.30f, 0.33f, 0.38f, 1.0f));
    arc.SetType(Image::Type::Filled);
    arc.SetFillMethod(Image::FillMethod::Radial360);
    arc.SetFillOrigin(2);
    // Anticlockwise from the top, so the gold that remains runs clockwise from the top. A fill of
    // 0.3 greys 108 degrees and leaves 252 degrees gold.
    arc.SetFillClockwise(false);
    // With nothing filled and the node switched off below, the ring starts fully gold; the percent
    // display receives the arc as `unwonArc`.
    arc.SetFillAmount(0.0f);
    arcNode.gameObject().SetActive(false);
    // 96 inside 120 leaves a band 12 wide. Made after the arc, so that it hides the arc's centre
    // as well as the gold one.
    RectTransform& hole = Node(ring.transform(), "Hole", {0.5f, 0.5f}, {0, 0}, {96, 96});
    ScoreCircle(hole, PANEL);
    RectTransform& percent = Node(ring.transform(), "Percent", {0.5f, 0.5f}, {0, 0}, {96, 44});
    Text& percentLabel = Label(percent, 30, INK, true);
    RectTransform& count = Node(ring.transform(), "Count", {0.5f, 0.5f}, {0, 0}, {96, 44});
    Text& countLabel = Label(count, 28, INK, true);
    // Last child of the ring, so it draws over the percentage and the count, which share the same
    // centre.
    RectTransform& status = Node(ring.transform(), "Status", {0.5f, 0.5f}, {0, 0}, {56, 56});
    Image& statusImage = Panel(status, INK, "knob");
    statusImage.SetType(Image::Type::Simple);
    statusImage.SetColor(Color(0.55f, 0.58f, 0.62f, 1.0f));

    RectTransform& reward = Node(root.transform(), "Reward", {0.5f, 0.0f}, {0, 34}, {150, 36});
    Panel(reward, Color(0.07f, 0.10f, 0.15f, 1.0f));
    RectTransform& crate = Node(reward.transform(), "Crate", {0.0f, 0.5f}, {22, 0}, {24, 24});
    Panel(crate, CRATE);
    RectTransform& rewardText = Node(reward.transform(), "Text", {0.5f, 0.5f}, {14, 0}, {110, 32});
    Text& rewardLabel = LocalisedLabel(rewardText, "UI_Score_Reward", 18, INK, true);

    // Percent and Count have the same place and size and would overprint each other, so the cycler
    // gets them as two groups to show in turn. It sits on the Percent node, the one that is also
    // listed in `hideWhileLocked`.
    auto& cycle = percent.gameObject().AddComponent<CyclingLabels>();
    cycle.labelGroupA = {&percentLabel};
    cycle.labelGroupB = {&countLabel};
    cycle.cycleTime = 1.5f;
    // The display gathers the ring's parts: both labels, their cycler, the status image and the
    // grey arc. The medal reaches them through `percentDisplay`.
    auto& display = ring.gameObject().AddComponent<GameRewardStarMedalPercentDisplay>();
    display.percentLabel = &percentLabel;
    display.starCountLabel = &countLabel;
    display.labelCycle = &cycle;
    display.tickTime = tickSeconds;
    display.medalUnlockedSprite = engine::ui::UiSprites::Get("checkmark");
    display.lockedStatusImage = &statusImage;
    display.tickSound = sounds.percentageTick;
    display.unwonArc = &arc;

    // Added last, since it needs the addresses of the labels, the button, the frame and the
    // display made above.
    auto& medal = root.AddComponent<GameRewardStarMedal>();
    medal.medalNameLabel = &nameLabel;
    medal.rewardLabel = &rewardLabel;
    medal.button = &button;
    medal.selectedFrame = &frameImage;
    medal.percentDisplay = &display;
    // This is the bottom disc, so a colour set on it shows only where neither the grey arc nor the
    // hole covers it.
    medal.circleForStatus = &circle;
    medal.circleUnlockedColor = GOLD;
    medal.hideWhileLocked = {&percent.gameObject()};
    medal.beginCountUpDelay = countDelay;
    medal.postUnlockTimeToUnlockNextMedal = unlockDelay;
    medal.rewardObject = &reward.gameObject();
    medal.hit100PercentSound = sounds.hit100Percent;
    medal.newDifficultyUnlockedSound = sounds.newDifficultyUnlocked;
    // No medal looks chosen when it is first made.
    frame.gameObject().SetActive(false);
}

// Dresses one cargo kind's entry in the earnings row: icon above, number below. BuildScorePage
// hands it to a prefab as the builder function.
void BuildCountGroup(engine::GameObject& root) {
    root.layer = engine::ui::UI_LAYER;
    RectTransform& node = RectTransform::Of(root);
    // The row does not control its children's sizes, so this size is the one it lays out. Four
    // entries with gaps of 8 take 4 * 96 + 3 * 8 = 408 of the row's 420.
    node.SetSizeDelta({96, 96});
    RectTransform& icon = Node(root.transform(), "Icon", {0.5f, 1.0f}, {0, -30}, {48, 48});
    Image& iconImage = Panel(icon, CRATE);
    RectTransform& count = Node(root.transform(), "Count", {0.5f, 0.0f}, {0, 18}, {96, 34});
    Text& countLabel = Label(count, 26, INK, true);
    // Gives the entry a number to show before its count starts.
    countLabel.SetText("0");
    auto& group = root.AddComponent<GameMenuPanelCargoCountGroup>();
    group.icon = &iconImage;
    group.label = &countLabel;
}

}  // namespace

// Fills the settings from the scene object and keeps the member defaults where a duration, the
// ease or the sounds object is absent. It has to run before Build, which copies the values into
// the components it makes.
void ScoreScreen::Read(const engine::FieldReader& r) {
    ReadSeconds(r, "scoreFillSeconds", scoreFillSeconds);
    ReadSeconds(r, "cargoGroupSeconds", cargoGroupSeconds);
    ReadSeconds(r, "medalCountDelay", medalCountDelay);
    ReadSeconds(r, "medalUnlockDelay", medalUnlockDelay);
    ReadSeconds(r, "medalTickSeconds", medalTickSeconds);
    if (r.Has("scoreFillEase")) {
        // The ease is stored as text and found by comparing it with the name of each ease type in
        // turn, so the spelling must match exactly. The loop stops at the first match.
        const std::string name = r.Get<std::string>("scoreFillEase");
        bool found = false;
        for (int i = 0; i < engine::EASE_TYPE_COUNT && !found; ++i)
            if (engine::EaseTypeName(engine::EaseTypeFromInt(i)) == name) {
                scoreFillEase = engine::EaseTypeFromInt(i);
                found = true;
            }
        // An unknown name is only logged, and the ease already set stays: "QuadOut" unless
        // something changed it earlier.
        if (!found)
            engine::Log::Error("{0}: field '{1}': unknown ease '{2}'; the score counts with {3}", r.file(),
                               r.FieldPath("scoreFillEase"), name, engine::EaseTypeName(scoreFillEase));
    }
    r.Read("levelNameKeys", levelNameKeys);
    // The child reader is opened only when the object exists, so a scene without "sounds" leaves
    // the cues as they were.
    if (r.Has("sounds")) {
        const engine::FieldReader s = r.Child("sounds");
        s.Read("scoreTick", sounds.scoreTick);
        s.Read("percentageTick", sounds.percentageTick);
        s.Read("hit100Percent", sounds.hit100Percent);
        s.Read("newDifficultyUnlocked", sounds.newDifficultyUnlocked);
        s.Read("viewAllUnlocked", sounds.viewAllUnlocked);
        s.Read("screenShown", sounds.screenShown);
        s.Read("buttonPressed", sounds.buttonPressed);
    }
}

// Looks the keys up afresh on each call and keeps their order, so entry i is the text for
// levelNameKeys[i]; an empty key list gives an empty result. The screen stores the returned texts,
// not the keys, so they are in the language in force when it was built.
std::vector<std::string> ScoreScreen::LevelNames() const {
    std::vector<std::string> names;
    for (const std::string& key : levelNameKeys)
        names.push_back(Localisation::GetString(key));
    return names;
}

// Makes the screen from the outside in: canvas, window, card, tabs and buttons, then the view
// component, then the pages that report to it, then the listeners, and finally the binding to the
// round. `city` may be null: the level limits are then 0 and the medals panel is not bound.
GameRewardView& ScoreScreen::Build(const ScoreScreenRound& round, GameStateManager& states,
                                   std::shared_ptr<StarMedalCity> city,
                                   std::function<StarMedalRound()> stars) {
    // A later call returns here before looking at its arguments, so the screen stays bound to the
    // round, the city and the stars function of the first call.
    if (GameRewardView* made = view.Get()) return *made;
    // The canvas is a child of this object, so it belongs to the same part of the scene tree.
    engine::GameObject& canvasObject = engine::GameObject::Create("ScoreScreenCanvas", &transform());
    canvasObject.layer = engine::ui::UI_LAYER;
    auto& canvas = canvasObject.AddComponent<engine::ui::Canvas>();
    canvas.sortingOrder = SORTING_ORDER;
    canvasObject.AddComponent<engine::ui::CanvasScaler>();
    // Without a raycaster on the canvas, pointer events would not reach the buttons below.
    canvasObject.AddComponent<engine::ui::GraphicRaycaster>();

    RectTransform& windowNode = Node(canvasObject.transform(), "Window", {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Replaces the zero size given above: the window fills the canvas at whatever size that has.
    windowNode.StretchToParent();
    Image& dim = Panel(windowNode, SCORE_DIM, "white");
    dim.SetType(Image::Type::Simple);
    // The dimming image spans the window and takes clicks that miss the controls on top of it, so
    // they do not fall through to the screens behind.
    dim.raycastTarget = true;
    auto& group = windowNode.gameObject().AddComponent<engine::ui::CanvasGroup>();

    RectTransform& card = Node(windowNode.transform(), "Card", {0.5f, 0.5f}, {0, 0}, {960, 600});
    Panel(card, PANEL);
    RectTransform& title = Node(card.transform(), "Title", {0.5f, 1.0f}, {0, -44}, {600, 52});
    LocalisedLabel(title, "UI_Score_Title", 38, INK, true);
    engine::ui::Button& scoreTabButton = Button(card.transform(), "ScoreTab", "UI_Score_ScoreTab",
                                                {0.5f, 1.0f}, {-220, -108}, {200, 50}, NEUTRAL);
    TwoToneButton& starsTabButton = ScoreTwoToneButton(card.transform(), "StarsTab", "UI_Score_StarsTab",
                                                       {0.5f, 1.0f}, {0, -108}, {200, 50}, NEUTRAL);
    engine::ui::Button& leaderboardTabButton =
        Button(card.transform(), "LeaderboardTab", "UI_Score_LeaderboardTab", {0.5f, 1.0f}, {220, -108},
               {200, 50}, NEUTRAL);

    // The three pages share one place and size and the view shows them as tabs, so they must not
    // be visible together.
    RectTransform& scorePage = Node(card.transform(), "ScorePage", {0.5f, 0.5f}, {0, -20}, {920, 380});
    RectTransform& starsPage = Node(card.transform(), "StarsPage", {0.5f, 0.5f}, {0, -20}, {920, 380});
    RectTransform& leaderboardPage =
        Node(card.transform(), "LeaderboardPage", {0.5f, 0.5f}, {0, -20}, {920, 380});

    engine::ui::Button& playAgain = Button(card.transform(), "PlayAgain", "UI_Score_PlayAgain", {0.5f, 0.0f},
                                           {-150, 54}, {260, 64}, NEUTRAL);
    TwoToneButton& quit =
        ScoreTwoToneButton(card.transform(), "Quit", "UI_Round_Quit", {0.5f, 0.0f}, {150, 54}, {260, 64}, GO);
    // The quit button flashes while reward containers wait in the XP bar: the map is where they open.
    auto& flashQuit = quit.gameObject().AddComponent<FlashWhileContainersAvailable>();
    flashQuit.flashables.emplace_back(&quit);
    flashQuit.quitButton = &quit.gameObject();
    // And reads as a claim: the containers are opened on the map it goes to.
    auto& claimQuit = quit.gameObject().AddComponent<GameRewardQuitButton>();
    // ScoreTwoToneButton returns only the button, so its label is looked up again by its localised
    // text component; `true` includes inactive children.
    claimQuit.quitButtonText = quit.gameObject().GetComponentInChildren<LocalisedUIText>(true);
    // Captures the round by value, because the lambda outlives this call and `round` is only a
    // reference. An empty xpBarHasContainer counts as no containers, since calling an empty
    // std::function would throw.
    claimQuit.containersWaiting = [round] { return round.xpBarHasContainer && round.xpBarHasContainer(); };
    claimQuit.states = &states;
    quitLooks = &claimQuit;

    // The view is the hub of the screen: it gets the buttons, the tabs and the pages here, and the
    // labels, the medals panel and the listeners in the steps that follow.
    auto& screen = windowNode.gameObject().AddComponent<GameRewardView>();
    screen.window = &group;
    screen.playAgainButton = &playAgain;
    screen.quitButton = &quit;
    screen.starsMenuToggleButton = &starsTabButton;
    screen.flashWithContainersComponent = &flashQuit;
    screen.scoreTab = &scorePage.gameObject();
    screen.starsTab = &starsPage.gameObject();
    screen.scoreTabButton = &scoreTabButton;
    screen.starsTabButton = &starsTabButton;
    screen.leaderboardTab = &leaderboardPage.gameObject();
    screen.leaderboardTabButton = &leaderboardTabButton;
    screen.difficultyLevelStrings = LevelNames();
    screen.shownSound = sounds.screenShown;
    screen.buttonSound = sounds.buttonPressed;
    // Copied, not moved: `city` is needed again for the stars page and for the two level limits.
    screen.city = city;
    // Must be set before BuildScorePage, which adds its star labels through `view->`.
    view = &screen;

    BuildScorePage(scorePage.transform(), round);
    // `stars` is moved because this is its last use; `city` is passed as a copy for the lines
    // below.
    BuildStarsPage(starsPage.transform(), city, std::move(stars));
    leaderboard =
        &GameRewardLeaderboardViewTable::Build(leaderboardPage.transform(), round.level, round.highScores);
    // The leaderboard starts hidden; the score and stars pages are left on here, and the view has
    // both to switch between.
    leaderboardPage.gameObject().SetActive(false);
    // `medals` is filled in by BuildStarsPage, so this line has to come after that call.
    screen.starRewardPanel = medals;
    // The tabs' marks: a new best on the score tab, a level opened on the star tab.
    const auto badge = [](engine::ui::Button& tab) -> engine::GameObject& {
        // The dot sits 6 in from the tab's top right corner and starts hidden. The object belongs
        // to the scene tree, so the reference returned stays good after the lambda ends.
        RectTransform& dot = Node(tab.transform(), "Badge", {1.0f, 1.0f}, {-6, -6}, {20, 20});
        ScoreCircle(dot, Color(0.86f, 0.16f, 0.16f, 1.0f));
        dot.gameObject().SetActive(false);
        return dot.gameObject();
    };
    auto& toggles = windowNode.gameObject().AddComponent<GameRewardToggleManager>();
    toggles.togglesToDisableInSpecialEvents = {&starsTabButton};
    toggles.highScoreNotifyBadge = &badge(scoreTabButton);
    toggles.allStarsLevelUnlockedNotifyBadge = &badge(starsTabButton);
    toggles.cityMaxLevel = city ? city->MaxLevel() : 0;
    // The listeners are added in this order: the badges first, then the choice of the opening tab.
    screen.updateWhenGameRewardStarts.emplace_back(&toggles);
    auto& openStars = windowNode.gameObject().AddComponent<PostGameOpenStarMedals>();
    openStars.view = &screen;
    // With four levels the limit is 3: a full set of stars on level 2 can open the stars tab, on
    // level 3 it cannot. Without a city the limit is 0, and no level counted from 0 is below it.
    openStars.cityMaxLevel = city ? city->MaxLevel() : 0;
    screen.updateWhenGameRewardStarts.emplace_back(&openStars);
    // Last, so that the view meets the round with its pages, labels and both listeners already in
    // place.
    screen.Bind(round, states);
    return screen;
}

// Builds the score card on the left and the earnings card on the right, and binds a panel
// component on each to the round. It also adds its star labels to the view, so `view` has to be
// set before the call.
void ScoreScreen::BuildScorePage(engine::Transform& page, const ScoreScreenRound& round) {
    // Left: the score, the level's best and the level played.
    RectTransform& left = Node(page, "Score", {0.0f, 0.5f}, {230, 0}, {420, 360});
    Panel(left, SCORE_CARD);
    RectTransform& caption = Node(left.transform(), "Caption", {0.5f, 1.0f}, {0, -36}, {380, 34});
    LocalisedLabel(caption, "UI_Round_Score", 24, SOFT, true);
    RectTransform& value = Node(left.transform(), "Value", {0.5f, 1.0f}, {0, -100}, {400, 80});
    Text& scoreLabel = Label(value, 64, INK, true);
    // The level's best; on a new one a gold frame shows around it and its plate flashes gold.
    RectTransform& bestFrame = Node(left.transform(), "HighScoreFrame", {0.5f, 1.0f}, {0, -170}, {392, 46});
    // The frame is 392 by 46 around a plate of 380 by 34, so 6 of gold shows on each side. It is
    // made before the plate and therefore draws behind it.
    Panel(bestFrame, GOLD);
    bestFrame.gameObject().SetActive(false);
    RectTransform& best = Node(left.transform(), "HighScore", {0.5f, 1.0f}, {0, -170}, {380, 34});
    // Kept in a constant because the flash set up further down uses the same colour as its resting
    // tone.
    const Color bestPlate(0.07f, 0.10f, 0.15f, 1.0f);
    engine::ui::Image& bestPlateImage = Panel(best, bestPlate);
    RectTransform& bestCaption = Node(best.transform(), "Caption", {0.0f, 0.5f}, {70, 0}, {130, 30});
    LocalisedLabel(bestCaption, "UI_Score_Best", 20, SOFT, true);
    RectTransform& bestValue = Node(best.transform(), "Value", {1.0f, 0.5f}, {-90, 0}, {170, 30});
    Text& bestLabel = Label(bestValue, 22, INK, true);
    RectTransform& newBest = Node(left.transform(), "NewHighScore", {0.5f, 1.0f}, {0, -222}, {220, 40});
    Panel(newBest, GOLD);
    RectTransform& newBestText = Node(newBest.transform(), "Text", {0.5f, 0.5f}, {0, 0}, {210, 36});
    LocalisedLabel(newBestText, "UI_Score_NewBest", 22, PANEL, true);
    // The player's trains delivered in every round so far, counting on from before this one.
    RectTransform& total = Node(left.transform(), "TotalTrains", {0.5f, 0.0f}, {0, 112}, {380, 28});
    auto& totalLabel = total.gameObject().AddComponent<GameValueLabel>();
    totalLabel.label = &Label(total, 18, SOFT);
    totalLabel.value = GameValueLabel::Value::TotalTrainsDelivered;
    // The translated format is fetched once, here, and the label keeps the finished string.
    totalLabel.formatText = Localisation::GetString("UI_Score_TotalTrains");
    RectTransform& level = Node(left.transform(), "Level", {0.5f, 0.0f}, {0, 74}, {380, 30});
    Text& levelLabel = Label(level, 22, GOLD, true);
    // The round's stars, collected of placed, and that share: the same figures as its medal's.
    RectTransform& starsRow = Node(left.transform(), "Stars", {0.5f, 0.0f}, {0, 34}, {380, 30});
    RectTransform& starIcon = Node(starsRow.transform(), "Star", {0.5f, 0.5f}, {-160, 0}, {26, 26});
    ScoreCircle(starIcon, GOLD);
    // The count and the share take turns in one place.
    RectTransform& starsCount = Node(starsRow.transform(), "Count", {0.5f, 0.5f}, {20, 0}, {300, 30});
    Text& starsCountLabel = Label(starsCount, 22, INK, true);
    // The count is a translated sentence with numbers in it and can be long, so it may shrink to
    // fit its 300 of width.
    starsCountLabel.SetResizeTextForBestFit(true);
    RectTransform& starsValue = Node(starsRow.transform(), "Value", {0.5f, 0.5f}, {20, 0}, {300, 30});
    Text& starsLabel = Label(starsValue, 24, GOLD, true);
    auto& starsCycle = starsRow.gameObject().AddComponent<CyclingLabels>();
    starsCycle.labelGroupA = {&starsLabel};
    starsCycle.labelGroupB = {&starsCountLabel};
    starsCycle.cycleTime = 2.0f;
    // Cycling starts switched off; the star count component below holds the cycler and so can
    // allow it later.
    starsCycle.SetAllowCycle(false);
    auto& starCount = starsRow.gameObject().AddComponent<GameRewardCyclingStarCount>();
    starCount.labelCycle = &starsCycle;
    starCount.percentLabel = &starsLabel;
    starCount.starCountLabel = &starsCountLabel;
    // The view gets the same format for its own list of count labels, so both write the count
    // alike.
    starCount.starCountFormat = Localisation::GetString("UI_Score_StarsCount");

    auto& score = left.gameObject().AddComponent<GameRewardScorePanel>();
    score.scoreLabel = &scoreLabel;
    score.highscoreLabel = &bestLabel;
    score.activeDifficulty = &levelLabel;
    score.fillDuration = scoreFillSeconds;
    score.fillEase = scoreFillEase;
    score.enableForHighscores = &newBest.gameObject();
    score.difficultyLevelStrings = LevelNames();
    score.scoreTickSound = sounds.scoreTick;
    // Binding comes after the fields are set, so the panel has its labels, its timing and its
    // sound when it meets the round.
    score.Bind(round);
    scorePanel = &score;
    // The same two labels go to the view as well as to the star count component, so the view can
    // write the figures while the component handles how they alternate.
    view->starsPercentLabels.emplace_back(&starsLabel);
    view->starsCountLabels.emplace_back(&starsCountLabel);
    view->starsCountFormat = Localisation::GetString("UI_Score_StarsCount");
    view->starCountDisplay = &starCount;
    auto& bestFlash = best.gameObject().AddComponent<TwoToneGraphic>();
    bestFlash.baseGraphics.emplace_back(&bestPlateImage);
    bestFlash.primaryColour = Color(0.55f, 0.40f, 0.08f, 1.0f);
    // The second tone equals the plate's own colour, so in that phase of the flash the plate looks
    // as it does at rest.
    bestFlash.secondaryColour = bestPlate;
    auto& highScore = left.gameObject().AddComponent<GameRewardHighScorePanel>();
    highScore.flashForHighScore.emplace_back(&bestFlash);
    highScore.enableForHighScore.emplace_back(&bestFrame.gameObject());
    // A copy of the round is captured for the same reason as in the quit button, and the question
    // is asked when the panel calls it, not while the screen is built.
    highScore.didAchieveHighScore = [round] { return round.DidAchieveHighScore(); };
    highScorePanel = &highScore;

    // Right: the cargo delivered kind by kind, then the coins and tokens earned.
    RectTransform& right = Node(page, "Earnings", {1.0f, 0.5f}, {-240, 0}, {440, 360});
    Panel(right, SCORE_CARD);
    RectTransform& heading = Node(right.transform(), "Heading", {0.5f, 1.0f}, {0, -36}, {400, 34});
    Text& headingLabel = Label(heading, 24, SOFT, true);
    RectTransform& groups = Node(right.transform(), "Groups", {0.5f, 1.0f}, {0, -120}, {420, 100});
    auto& row = groups.gameObject().AddComponent<engine::ui::HorizontalLayoutGroup>();
    row.spacing = 8.0f;
    row.childAlignment = engine::TextAnchor::MiddleCenter;
    // The layout places the entries but leaves their sizes to the prefab.
    row.childControlWidth = row.childControlHeight = false;
    row.childForceExpandWidth = row.childForceExpandHeight = false;
    RectTransform& skip = Node(right.transform(), "Skip", {0.5f, 0.5f}, {0, 0}, {440, 360});
    skip.StretchToParent();
    // Fully transparent, so nothing is drawn, yet as a raycast target it catches clicks over the
    // whole earnings card.
    Image& skipArea = Panel(skip, Color(0, 0, 0, 0), "white");
    skipArea.raycastTarget = true;
    auto& skipButton = skip.gameObject().AddComponent<engine::ui::Button>();
    skipButton.targetGraphic = &skipArea;
    // A tint on press would make the invisible area show.
    skipButton.transition = engine::ui::Transition::None;

    RectTransform& money = Node(right.transform(), "Earned", {0.5f, 0.0f}, {0, 80}, {400, 110});
    RectTransform& coin = Node(money.transform(), "Coin", {0.5f, 0.5f}, {-150, 22}, {44, 44});
    ScoreCircle(coin, GOLD);
    RectTransform& coins = Node(money.transform(), "Coins", {0.5f, 0.5f}, {-20, 22}, {200, 50});
    Text& coinsLabel = Label(coins, 40, INK, true);
    coinsLabel.SetText("0");
    // The line, the token icon and the token label are handed to the panel one by one while the
    // coin icon is not, so the token row can be treated apart from the coins.
    RectTransform& spacer = Node(money.transform(), "Spacer", {0.5f, 0.5f}, {0, -10}, {300, 2});
    Panel(spacer, SOFT, "white").SetType(Image::Type::Simple);
    RectTransform& token = Node(money.transform(), "Token", {0.5f, 0.5f}, {-150, -36}, {36, 36});
    ScoreCircle(token, TOKEN);
    RectTransform& tokens = Node(money.transform(), "Tokens", {0.5f, 0.5f}, {-20, -36}, {200, 44});
    Text& tokensLabel = Label(tokens, 32, INK, true);

    auto& earned = right.gameObject().AddComponent<GameRewardEarningsPanel>();
    earned.cargoCountGroupParent = &groups.transform();
    earned.cargoCountGroupPrefab = std::make_shared<engine::Prefab>("CargoCountGroup", BuildCountGroup);
    earned.coinEarningsLabel = &coinsLabel;
    earned.coinTokenEarningsSpacer = &spacer.gameObject();
    earned.tokenEarningsIcon = &token.gameObject();
    earned.tokenEarningsLabel = &tokensLabel;
    // The heading has no text yet: the panel gets the label and both captions, one for cargo
    // delivered and one for pickups collected.
    earned.deliveredLabelText = &headingLabel;
    earned.deliveredString = Localisation::GetString("UI_Round_Delivered");
    earned.pickupsCollectedString = Localisation::GetString("UI_Score_Pickups");
    earned.skipClickArea = &skipButton;
    earned.iconForPickupRound = engine::ui::UiSprites::Get("knob");
    // A flat curve over counts from 0 to 100: 3 crates and 90 crates both take cargoGroupSeconds,
    // 0.6 by default, so a large delivery counts faster, not longer.
    earned.timeToPlayForCargoCount = engine::AnimationCurve::Constant(0, 100, cargoGroupSeconds);
    // Starts a quarter larger than normal and eases back to scale 1.
    earned.scaleCurvePerCargo = engine::AnimationCurve::EaseInOut(0, 1.25f, 1, 1);
    earned.earningsCanvas = &money.gameObject();
    earned.Bind(round);
    earnings = &earned;
}

// Builds the row for the medals and the bubble for a locked level, and leaves the panel in
// `medals` for Build. The medals themselves are not made here: the panel gets a prefab and the row
// to put them in.
void ScoreScreen::BuildStarsPage(engine::Transform& page, std::shared_ptr<StarMedalCity> city,
                                 std::function<StarMedalRound()> stars) {
    RectTransform& row = Node(page, "Medals", {0.5f, 0.5f}, {0, 20}, {900, 260});
    auto& layout = row.gameObject().AddComponent<engine::ui::HorizontalLayoutGroup>();
    layout.spacing = 24.0f;
    layout.childAlignment = engine::TextAnchor::MiddleCenter;
    // The medals keep the size of their prefab: four of 200 with gaps of 24 take 872 of the row's
    // 900.
    layout.childControlWidth = layout.childControlHeight = false;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;

    RectTransform& bubble = Node(page, "LockedLevel", {0.5f, 0.0f}, {0, 28}, {620, 48});
    Panel(bubble, Color(0.07f, 0.10f, 0.15f, 0.95f));
    RectTransform& bubbleText = Node(bubble.transform(), "Text", {0.5f, 0.5f}, {0, 0}, {600, 44});
    Text& bubbleLabel = Label(bubbleText, 22, INK, true);
    // The group lets the bubble's plate and text fade as one through a single alpha.
    auto& bubbleGroup = bubble.gameObject().AddComponent<engine::ui::CanvasGroup>();
    bubble.gameObject().SetActive(false);

    auto& panel = page.gameObject().AddComponent<GameRewardStarMedalsPanel>();
    // The settings are copied into locals so that the builder lambda captures plain values and not
    // `this`; the prefab is shared and may be used after this method returns.
    const float countDelay = medalCountDelay;
    const float unlockDelay = medalUnlockDelay;
    const float tick = medalTickSeconds;
    const ScreenSoundCues cues = sounds;
    panel.starMedalPrefab = std::make_shared<engine::Prefab>(
        "StarMedal", [countDelay, unlockDelay, tick, cues](engine::GameObject& root) {
            BuildMedal(root, countDelay, unlockDelay, tick, cues);
        });
    panel.medalPrefabParent = &row.transform();
    panel.viewAllUnlockedSound = sounds.viewAllUnlocked;
    // A reference into the panel, so the lines below fill the panel's own data and not a copy.
    GameRewardStarMedalsPanel::UnlockData& info = panel.unlockDifficultyInfoBubble;
    info.warningBubble = &bubbleGroup;
    info.scaleTarget = &bubble.transform();
    // Alpha stays at 1 for 3 seconds; the extra key at 3.5 then brings it to 0, a fade of half a
    // second.
    info.showAlphaCurve = engine::AnimationCurve::Linear(0, 1, 3, 1);
    info.showAlphaCurve.keys.push_back({3.5f, 0.0f});
    // The bubble grows from 0.8 to full size in 0.2 seconds. The added key holds it there until
    // 3.5, so the scale curve ends together with the alpha curve.
    info.showScaleCurve = engine::AnimationCurve::EaseInOut(0, 0.8f, 0.2f, 1.0f);
    info.showScaleCurve.keys.push_back({3.5f, 1.0f});
    info.completeLevelLabel = &bubbleLabel;
    info.completeLevelFormat = Localisation::GetString("UI_Score_LockedLevel");
    // Without a city the panel stays unbound and `stars` is dropped. Both arguments are moved, as
    // this is their last use.
    if (city) panel.Bind(std::move(city), std::move(stars));
    // Set with or without a city, because Build hands it on to the view either way.
    medals = &panel;
}

}  // namespace sy
