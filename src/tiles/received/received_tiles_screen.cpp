/*
 * Builds the received-tiles window and its cloud in code, then feeds them from the bank's event.
 * Awake makes the canvas and window and subscribes; Start hangs the cloud and its flight target on
 * the main camera and hands the animator to the window. From then on HandleTilesReceived adds to
 * waiting_, and LateUpdate passes that list on and opens the window's state once the map is calm.
 * Pieces put into the drawer and pieces in the cloud are separate objects made from the same
 * definitions.
 */
#include "tiles/received/received_tiles_screen.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/render/view/camera.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/canvas_scaler.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/events/base_raycaster.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "engine/ui/text/text.h"
#include "tiles/dragdrop/tile_drop_area.h"
#include "tiles/drawer/tile_drawer_screen.h"
#include "tiles/drawer/track_tile_drawer.h"
#include "tiles/map_context.h"
#include "tiles/received/tile_cloud.h"
#include "tiles/received/tile_collection_animator.h"
#include "tiles/received/track_tile_notification.h"
#include "tiles/track_tile_bank.h"
#include "tiles/track_tile_piece.h"
#include "ui/controls/two_tone_button.h"
#include "ui/layout/ui_node.h"
#include "ui/localisation/text/localised_ui_text.h"
#include "ui/windows/simple_state.h"

namespace sy {

SY_REGISTER_COMPONENT(ReceivedTilesScreen);

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using engine::ui::RectTransform;

const Color kReceivedInk{0.97f, 0.94f, 0.86f, 1.0f};
const Color kConfirm{0.32f, 0.70f, 0.38f, 1.0f};
const Color kBanner{0.13f, 0.16f, 0.24f, 0.94f};

// The key is a localisation key, not the words shown. The text ignores raycasts so that a click on
// a label reaches the button face behind it.
engine::ui::Text& Label(RectTransform& rt, const char* key, float size, Color colour) {
    auto& text = rt.gameObject().AddComponent<engine::ui::Text>();
    text.SetFontSize(size);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetColor(colour);
    text.SetBold(true);
    text.raycastTarget = false;
    rt.gameObject().AddComponent<LocalisedUIText>().UpdateString(key);
    return text;
}

}  // namespace

void ReceivedTilesScreen::Read(const engine::FieldReader& r) {
    r.Read("state", state);
    r.Read("showOver", showOver);
    // showOver has no such check: with an empty list OverAllowedState stays false and the tiles
    // keep waiting.
    if (state.empty()) r.Fail("state", "must name the received-tiles window's state");
}

void ReceivedTilesScreen::Awake() {
    state_.name = state;
    engine::GameObject& canvasObject = engine::GameObject::Create("TilesReceivedCanvas");
    canvasObject.layer = engine::ui::UI_LAYER;
    auto& canvas = canvasObject.AddComponent<engine::ui::Canvas>();
    canvas.sortingOrder = SORTING_ORDER;
    canvasObject.AddComponent<engine::ui::CanvasScaler>().uiScaleMode =
        engine::ui::ScaleMode::ConstantPixelSize;
    canvasObject.AddComponent<engine::ui::GraphicRaycaster>();
    MakeWindow(canvasObject.transform());
    // The callback captures this, so the subscription is held in received_ and must end with this
    // object, as OnDestroy sees to.
    received_ = PlayerTileBank::OnPlayerReceivedNewTiles.Subscribe(
        [this](const std::vector<TileValueDefinition>& tiles) { HandleTilesReceived(tiles); });
}

void ReceivedTilesScreen::MakeWindow(engine::Transform& canvas) {
    engine::GameObject& go = engine::GameObject::Create(WINDOW_NAME, &canvas);
    go.layer = engine::ui::UI_LAYER;
    RectTransform& whole = RectTransform::Of(go);
    whole.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    whole.SetSizeDelta({0.0f, 0.0f});
    // Inactive while it is built, so that the window does not go live before its state, button and
    // focus rule are set.
    go.SetActive(false);

    // A banner across the top that names what happened; the map and the cloud stay in view below it.
    RectTransform& banner = UiNode(go.transform(), "Banner", {0.5f, 1.0f}, {0.0f, -50.0f}, {620.0f, 76.0f});
    auto& plate = banner.gameObject().AddComponent<engine::ui::Image>();
    plate.SetSprite(engine::ui::UiSprites::Get("panel"));
    plate.SetType(engine::ui::Image::Type::Sliced);
    plate.SetColor(kBanner);
    plate.raycastTarget = false;
    RectTransform& title = UiNode(banner.transform(), "Title", {0.5f, 0.5f}, {0.0f, 0.0f}, {600.0f, 60.0f});
    Label(title, "UI_TilesReceived_Title", 30.0f, kReceivedInk);

    // OK above the drawer's strip, where the tiles go.
    const Vector2 size{220.0f, 64.0f};
    RectTransform& okRect =
        UiNode(go.transform(), "OK", {0.5f, 0.0f}, {0.0f, TileDrawerScreen::STRIP_HEIGHT + 40.0f}, size);
    auto& face = okRect.gameObject().AddComponent<engine::ui::Image>();
    face.SetSprite(engine::ui::UiSprites::Get("button"));
    face.SetType(engine::ui::Image::Type::Sliced);
    face.SetColor(kConfirm);
    auto& ok = okRect.gameObject().AddComponent<TwoToneButton>();
    ok.targetGraphic = &face;
    ok.colors.normalColor = Color(0.92f, 0.92f, 0.92f, 1.0f);
    ok.colors.highlightedColor = Color::White();
    ok.colors.pressedColor = Color(0.7f, 0.7f, 0.7f, 1.0f);
    ok.colors.disabledColor = Color(0.5f, 0.5f, 0.5f, 0.75f);
    RectTransform& okText = UiNode(okRect.transform(), "Label", {0.5f, 0.5f}, {0.0f, 0.0f}, size);
    ok.elementGraphics.emplace_back(&Label(okText, "UI_TilesReceived_Collect", 24.0f, Color::White()));
    ok.elementColors.normalColor = ok.elementColors.highlightedColor = Color::White();
    ok.elementColors.pressedColor = kReceivedInk;

    auto& window = go.AddComponent<TrackTileNotification>();
    // The same name as in state_, so the ShowState call in LateUpdate brings up this window.
    window.activeState.name = state;
    window.focused = UIStateWindow::StateFocus::FOCUSED_IN_HIERARCHY;
    window.btnOK = &ok;
    window_ = &window;
    go.SetActive(true);  // the window hides itself at its start unless its state has the focus
}

// Without a camera there is no cloud and animator_ stays empty, so LateUpdate holds the tiles
// back; HandleTilesReceived can still put them into the drawer.
void ReceivedTilesScreen::Start() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        engine::Log::Error(this,
                           "ReceivedTilesScreen: the scene has no main camera; received tiles are not shown");
        return;
    }
    MakeCloud(*camera);
}

// Sizes the cloud by the camera's view, so it fills the same share of the view's height with
// different lenses. A 60 degree field of view sees 2 * 20 * tan(30 degrees) = 23.1 world units at
// the cloud's distance, which makes a unit 1.28; an orthographic size of 9 sees 18 and makes it 1.
void ReceivedTilesScreen::MakeCloud(engine::Camera& camera) {
    // The cloud's units: the view's height at its distance is about 18 of them.
    const float seen = camera.orthographic
                           ? 2.0f * camera.orthographicSize
                           : 2.0f * CLOUD_DISTANCE * std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    const float unit = seen / 18.0f;
    // The unit scale sits on this parent because the animator overwrites the cloud's own local
    // scale as it grows in.
    engine::GameObject& place = engine::GameObject::Create("TilesReceivedPlace", &camera.transform());
    place.transform().localPosition = {0.0f, 1.8f * unit, CLOUD_DISTANCE};
    place.transform().localScale = Vector3(unit);
    // Tiles lie flat on the map; tipped towards the camera their track faces the player.
    place.transform().localRotation = engine::Euler(-65.0f, 0.0f, 0.0f);
    place_ = &place.transform();

    engine::GameObject& cloudObject = engine::GameObject::Create("TileCloud", &place.transform());
    auto& cloud = cloudObject.AddComponent<TileCloud>();
    cloud.radius = {4.5f, 1.0f, 2.0f};
    cloud.rotationSpeed = 40.0f;
    cloud.primaryAxis = {0.0f, 1.0f, 0.15f};
    cloud.rotateAroundAxis = {0.0f, 1.0f, 0.0f};
    // The first seven entries of a batch take these points by index; later ones get a random point
    // within the radius.
    cloud.spawnPositions = {{0.0f, 0.0f, 0.0f},  {-4.2f, 0.0f, 0.6f}, {4.2f, 0.0f, -0.6f},
                            {-2.1f, 0.0f, 2.8f}, {2.1f, 0.0f, -2.8f}, {-6.3f, 0.0f, -2.2f},
                            {6.3f, 0.0f, 2.2f}};

    // Where the tiles fly: down into the drawer's strip, shrinking as they go.
    engine::GameObject& target = engine::GameObject::Create("TilesReceivedTarget", &camera.transform());
    // Half of seen would be the bottom edge, so 0.42 ends the flight 8% of the view's height above
    // it.
    target.transform().localPosition = {0.0f, -0.42f * seen, CLOUD_DISTANCE};
    // Tiles take this as their local scale under the cloud, so they end at 0.35 of their floating
    // size.
    target.transform().localScale = Vector3(0.35f);
    target_ = &target.transform();

    auto& animator = cloudObject.AddComponent<TileCollectionAnimator>();
    animator.tileCloud = &cloud;
    animator.tweenTarget.tweenTilesToPosition = &target.transform();
    // Shorter than the animator's last pause of 0.5 seconds, so that the last tiles land before
    // they are removed.
    animator.tweenTarget.duration = 0.45f;
    // The drawer took the tiles when they were given; the cloud only shows them.
    animator.bankIntoDrawer = false;
    animator_ = &animator;
    if (TrackTileNotification* window = window_.Get()) window->tileAnimator = &animator;
}

// There are three cases: Giver does nothing here, Map fills the drawer and queues the
// announcement, and another value queues the announcement without touching the drawer. Several
// calls before the window opens add up in waiting_.
void ReceivedTilesScreen::HandleTilesReceived(const std::vector<TileValueDefinition>& tiles) {
    const PlayerTileBank::GivenTilesPresenter presenter = PlayerTileBank::givenTilesPresenter();
    if (presenter == PlayerTileBank::GivenTilesPresenter::Giver) return;
    if (presenter == PlayerTileBank::GivenTilesPresenter::Map) {
        // Into the drawer now, so the drawer and the save agree from this frame on. Without a drawer the
        // save still holds them, and the next map start lays them out.
        if (TrackTileDrawer* drawer = MapContext::DrawerOf(*this)) {
            for (const TileValueDefinition& given : tiles) {
                if (!given.tile) continue;
                TrackTilePiece& tile = TrackTileBank::CreateTile(given.tile, given.value);
                PlayerTileBank::ReleaseCarriedEntry(tile);
                drawer->AddTiles(tile, 1);
            }
        }
    }
    for (const TileValueDefinition& given : tiles)
        if (given.tile) waiting_.push_back(given);
}

bool ReceivedTilesScreen::OverAllowedState() const {
    const StateManager* states = StateManager::instance();
    const SimpleState* top = states ? states->GetTopState() : nullptr;
    return top && std::find(showOver.begin(), showOver.end(), top->gameObject().name) != showOver.end();
}

void ReceivedTilesScreen::LateUpdate() {
    // Counts calm frames in a row; a drag or another state on top sets it back to 0. With
    // SETTLE_FRAMES at 2, counts of 1 and 2 still wait and the third calm frame can open the
    // window.
    settled_ = OverAllowedState() && !TileDropArea::AreAnyTilesBeingDragged() ? settled_ + 1 : 0;
    if (waiting_.empty() || settled_ <= SETTLE_FRAMES) return;
    TrackTileNotification* window = window_.Get();
    SimpleState* target = state_.state();
    StateManager* states = StateManager::instance();
    // Nothing has been cleared yet, so the tiles stay queued and the next frame tries again.
    if (!window || !target || !states || !animator_.Get()) return;
    // The window reads the list by reference, so this comes before the clear; it also comes before
    // ShowState, so the cloud is filled when the window appears.
    window->ShowTilesReceived(waiting_);
    waiting_.clear();
    settled_ = 0;
    states->ShowState(*target);
}

void ReceivedTilesScreen::OnDestroy() {
    received_ = {};
    // Both hang on the camera, not on this object, so they would stay behind without this; the
    // cloud goes with its place.
    if (engine::Transform* place = place_.Get()) engine::Destroy(&place->gameObject());
    if (engine::Transform* target = target_.Get()) engine::Destroy(&target->gameObject());
}

}  // namespace sy
