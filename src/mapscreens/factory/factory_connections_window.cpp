/*
 * Builds a factory's slot window in code and fills it by comparing two snapshots of that factory.
 * Create lays out the fixed parts and keeps references to them, and Start wires the map and button
 * events. A focus event, or WindowWillShow for a factory already in focus, leads to
 * LoadUIForFactory, which takes the current snapshot, looks up the one TakeSnapshots recorded,
 * writes the header and calls BuildTable. BuildTable pairs old and new slots by city, then makes
 * the rows, with builtItems_ giving each row or break its place. Snapshots must be recorded before
 * the edits, or no change shows.
 */
#include "mapscreens/factory/factory_connections_window.h"

#include <algorithm>

#include "core/utils/game_object_utils.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "engine/ui/text/text.h"
#include "mapscreens/factory/factory_connection_key_count_break.h"
#include "mapscreens/factory/factory_connection_tile_value.h"
#include "mapscreens/factory/factory_connection_tile_value_summary.h"
#include "mapscreens/factory/factory_connections_window_sounds.h"
#include "playerdata/ab/ab_testing_controller.h"
#include "shipments/map/factory_map_services.h"
#include "shipments/map_location_factory.h"
#include "tiles/editmode/edit_mode_location_selected.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/map_context.h"
#include "tiles/player_tile_bank.h"
#include "ui/buttons/keyboard_does_button_click.h"
#include "ui/controls/two_tone_button.h"
#include "ui/layout/ui_node.h"
#include "ui/localisation/language/localisation.h"
#include "ui/localisation/text/localised_ui_text.h"
#include "worldmap/camera/world_panning.h"
#include "worldmap/drawing/tiles/track_tile_mesh_data.h"
#include "worldmap/locations/map_tile_location.h"

namespace sy {
namespace factory_window_detail {

using engine::Color;
using engine::Vector2;
using engine::ui::RectTransform;

const Color PANEL{0.12f, 0.17f, 0.25f, 0.97f};
const Color ROW{0.19f, 0.25f, 0.34f, 1.0f};
const Color ROW_LOCKED{0.15f, 0.18f, 0.23f, 1.0f};
const Color INK{0.96f, 0.95f, 0.90f, 1.0f};
const Color SOFT{0.70f, 0.76f, 0.83f, 1.0f};
const Color GOLD{0.98f, 0.80f, 0.30f, 1.0f};
const Color TIER_COLOURS[3] = {
    {0.72f, 0.52f, 0.32f, 1.0f}, {0.62f, 0.66f, 0.72f, 1.0f}, {0.40f, 0.78f, 0.86f, 1.0f}};

// Raycasts are turned off here so that decoration does not catch taps meant for the window behind
// it. A caller whose image must take taps turns raycastTarget on again, as Create does for the
// background and MakeRow for the city button.
engine::ui::Image& Img(RectTransform& rt, const char* sprite, Color c, bool sliced = true) {
    auto& image = rt.gameObject().AddComponent<engine::ui::Image>();
    image.SetSprite(engine::ui::UiSprites::Get(sprite));
    if (sliced) image.SetType(engine::ui::Image::Type::Sliced);
    image.SetColor(c);
    image.raycastTarget = false;
    return image;
}

// Labels ignore raycasts for the same reason as images: a tap on a text has to reach the button or
// window under it.
engine::ui::Text& Txt(RectTransform& rt, float size, Color c,
                      engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter) {
    auto& text = rt.gameObject().AddComponent<engine::ui::Text>();
    text.SetFontSize(size);
    text.SetAlignment(anchor);
    text.SetColor(c);
    text.raycastTarget = false;
    return text;
}

TwoToneButton& Arrow(engine::Transform& parent, const char* name, const char* glyph, Vector2 at) {
    RectTransform& rt = UiNode(parent, name, {0.5f, 1.0f}, at, {44, 44});
    // The face is not made with Img, because that would turn off its raycastTarget and the arrow
    // needs its face to be hit.
    auto& face = rt.gameObject().AddComponent<engine::ui::Image>();
    face.SetSprite(engine::ui::UiSprites::Get("button"));
    face.SetType(engine::ui::Image::Type::Sliced);
    auto& button = rt.gameObject().AddComponent<TwoToneButton>();
    button.targetGraphic = &face;
    button.colors.normalColor = Color(0.30f, 0.40f, 0.55f, 1.0f);
    button.colors.highlightedColor = Color(0.36f, 0.47f, 0.63f, 1.0f);
    button.colors.pressedColor = PANEL;
    RectTransform& label = UiNode(rt.transform(), "Glyph", {0.5f, 0.5f}, {0, 0}, {44, 44});
    Txt(label, 26, INK).SetText(glyph);
    return button;
}

}  // namespace factory_window_detail

using namespace factory_window_detail;

FactoryConnectionsWindow& FactoryConnectionsWindow::Create(engine::Transform& canvas,
                                                           const std::string& portViewState,
                                                           WorldPanning* mapCamera) {
    RectTransform& root = UiNode(canvas, "FactoryConnectionsWindow", {0.0f, 0.5f},
                                 {WIDTH * 0.5f + 16.0f, 0.0f}, {WIDTH, 520.0f});
    engine::GameObject& go = root.gameObject();
    auto& background = Img(root, "panel", PANEL);
    background.raycastTarget = true;  // a tap anywhere on the window changes the data column
    FactoryConnectionsWindow& w = go.AddComponent<FactoryConnectionsWindow>();
    w.activeState.name = portViewState;
    w.focused = StateFocus::ACTIVE_IN_HIERARCHY;
    w.camera = mapCamera;

    RectTransform& name = UiNode(root.transform(), "FactoryName", {0.5f, 1.0f}, {0, -32}, {WIDTH - 130, 40});
    w.factoryNameLabel = &Txt(name, 30, INK);
    w.factoryNameLabel->SetBold(true);
    w.leftButton = &Arrow(root.transform(), "Previous", "<", {-WIDTH * 0.5f + 34, -32});
    w.rightButton = &Arrow(root.transform(), "Next", ">", {WIDTH * 0.5f - 34, -32});

    RectTransform& keys = UiNode(root.transform(), "KeyCount", {0.5f, 1.0f}, {-110, -74}, {200, 30});
    w.factoryKeyCountLabel = &Txt(keys, 21, GOLD);
    RectTransform& slots = UiNode(root.transform(), "SlotCount", {0.5f, 1.0f}, {110, -74}, {200, 30});
    w.factorySlotCountLabel = &Txt(slots, 21, SOFT);

    RectTransform& delta = UiNode(root.transform(), "Delta", {0.5f, 1.0f}, {0, -104}, {300, 26});
    w.deltaGroup = &delta.gameObject();
    RectTransform& keyDelta = UiNode(delta.transform(), "KeyDelta", {0.5f, 0.5f}, {-70, 0}, {130, 26});
    w.keyDeltaGroup = &keyDelta.gameObject();
    w.keyDeltaLabel = &Txt(keyDelta, 20, INK);
    RectTransform& slotDelta = UiNode(delta.transform(), "SlotDelta", {0.5f, 0.5f}, {70, 0}, {130, 26});
    w.slotDeltaGroup = &slotDelta.gameObject();
    w.slotDeltaLabel = &Txt(slotDelta, 20, INK);
    w.deltaElementsToColour = {&Img(keyDelta, "panel", w.gainedColour),
                               &Img(slotDelta, "panel", w.gainedColour)};
    // The labels draw over their coloured plates.
    w.keyDeltaLabel->transform().SetAsLastSibling();
    w.slotDeltaLabel->transform().SetAsLastSibling();

    RectTransform& heading = UiNode(root.transform(), "DataHeading", {1.0f, 1.0f}, {-70, -136}, {130, 24});
    w.dataHeadingLabel = &Txt(heading, 16, SOFT);
    // The Platinum tier's heading, over where its cells would stand in the rows.
    RectTransform& platinum =
        UiNode(root.transform(), "PlatinumHeading", {0.0f, 1.0f}, {412, -136}, {44, 24});
    Txt(platinum, 16, SOFT).SetText("P");
    // The heading is registered here so that CheckToEnabledPlatinumTiles can show or hide it each
    // time a factory is loaded.
    w.toggleForPlatinum.emplace_back(platinum.gameObject());
    RectTransform& rows = UiNode(root.transform(), "Rows", {0.5f, 1.0f}, {0, -150 - 180}, {WIDTH - 24, 360});
    w.slotSummaryContainer = &rows.transform();

    // The sounds component needs its window before its own Start runs, since that Start subscribes
    // to nothing when the reference is empty.
    go.AddComponent<FactoryConnectionsWindowSounds>().factoryWindow = &w;
    return w;  // it hides itself at its start unless its state is active
}

// Rows ---------------------------------------------------------------------------------------------------

FactoryConnectionTileValueSummary& FactoryConnectionsWindow::MakeRow(int index) {
    // The index counts everything placed in the container, the key count break included, and not
    // the factory's slot number. BuildTable passes builtItems_, so rows below the break move down
    // by one place.
    engine::Transform& parent = *slotSummaryContainer.Get();
    const float width = WIDTH - 24.0f;
    // Places are ROW_HEIGHT (38) apart and measured from the container's top: index 0 is at -19
    // and index 1 at -57. The row itself is 6 shorter than its place, which leaves a gap between
    // neighbours.
    RectTransform& rt = UiNode(parent, "SlotRow", {0.5f, 1.0f}, {0, -ROW_HEIGHT * (index + 0.5f)},
                               {width, ROW_HEIGHT - 6.0f});
    engine::ui::Image& plate = Img(rt, "panel", ROW);
    auto& row = rt.gameObject().AddComponent<FactoryConnectionTileValueSummary>();
    row.camera = camera;
    row.applyConnectedCityColour.emplace_back(&plate);

    RectTransform& circle = UiNode(rt.transform(), "CityDot", {0.0f, 0.5f}, {22, 0}, {18, 18});
    row.toCityCircle = &Img(circle, "knob", SOFT, false);
    RectTransform& cityRt = UiNode(rt.transform(), "City", {0.0f, 0.5f}, {110, 0}, {140, 34});
    // The face has zero alpha, so it is not seen; it is there to give the button an area to be
    // tapped, and so its raycastTarget is turned on again.
    auto& cityFace = Img(cityRt, "panel", Color(1, 1, 1, 0));
    cityFace.raycastTarget = true;
    auto& cityButton = cityRt.gameObject().AddComponent<TwoToneButton>();
    cityButton.targetGraphic = &cityFace;
    row.toCityButton = &cityButton;
    RectTransform& cityName = UiNode(cityRt.transform(), "Name", {0.5f, 0.5f}, {0, 0}, {140, 34});
    row.toCityLabel = &Txt(cityName, 19, INK, engine::TextAnchor::MiddleLeft);

    // The tiers and the overall bar show only on a connected row.
    RectTransform& tierGroup =
        UiNode(rt.transform(), "Tiers", {0.0f, 0.5f}, {262, 0}, {160, ROW_HEIGHT - 6.0f});
    row.tierGroup = &tierGroup.gameObject();
    for (int t = 0; t < 3; ++t) {
        // The cells stand 50 apart around the group's middle: t = 0, 1 and 2 give x = -50, 0 and
        // 50. With a width of 44 that leaves 6 between them, and the Platinum cell at 100
        // continues the same spacing.
        RectTransform& cell =
            UiNode(tierGroup.transform(), "Tier", {0.5f, 0.5f}, {-50.0f + 50.0f * t, 3}, {44, 26});
        auto& tier = cell.gameObject().AddComponent<FactoryConnectionTileValue>();
        tier.completeBgImage = &Img(cell, "panel", tier.fillBgColour);
        RectTransform& bar = UiNode(cell.transform(), "Fill", {0.5f, 0.5f}, {0, 0}, {38, 20});
        auto& fill = Img(bar, "white", TIER_COLOURS[t], false);
        // A filled image is cut off horizontally by its fill amount, so progress can change
        // without resizing the node.
        fill.SetType(engine::ui::Image::Type::Filled);
        fill.SetFillMethod(engine::ui::Image::FillMethod::Horizontal);
        tier.progressBarImage = &fill;
        RectTransform& letter = UiNode(cell.transform(), "Letter", {0.5f, 0.5f}, {0, 0}, {44, 26});
        auto& letterText = Txt(letter, 17, INK);
        letterText.SetText(t == 0 ? "W" : t == 1 ? "I" : "A");
        letterText.SetBold(true);
        // A full tier gets a tick in its corner.
        RectTransform& tick = UiNode(cell.transform(), "Tick", {1.0f, 1.0f}, {-3, -3}, {11, 11});
        tier.tickImage = &Img(tick, "knob", Color(0.98f, 0.97f, 0.92f, 1.0f), false);
        RectTransform& sparkle = UiNode(cell.transform(), "Sparkle", {0.5f, 1.0f}, {14, 2}, {16, 16});
        Img(sparkle, "knob", GOLD, false);
        sparkle.gameObject().SetActive(false);
        tier.sparkles = &sparkle.gameObject();
        row.tiers[t] = &tier;
    }
    // A Platinum tier cell; rows never show it.
    RectTransform& platinumCell =
        UiNode(tierGroup.transform(), "PlatinumTier", {0.5f, 0.5f}, {100, 3}, {44, 26});
    Img(platinumCell, "panel", TrackTileMeshData::PlateColour(TileValue::Platinum));
    Txt(UiNode(platinumCell.transform(), "Letter", {0.5f, 0.5f}, {0, 0}, {44, 26}), 17, INK).SetText("P");
    row.toggleForPlatinum.emplace_back(platinumCell.gameObject());
    RectTransform& progressBack = UiNode(tierGroup.transform(), "Progress", {0.5f, 0.0f}, {0, 3}, {144, 4});
    Img(progressBack, "white", Color(0.1f, 0.12f, 0.16f, 1.0f), false);
    RectTransform& progress = UiNode(progressBack.transform(), "Bar", {0.5f, 0.5f}, {0, 0}, {144, 4});
    auto& bar = Img(progress, "white", GOLD, false);
    bar.SetType(engine::ui::Image::Type::Filled);
    bar.SetFillMethod(engine::ui::Image::FillMethod::Horizontal);
    row.progressBar = &bar;

    RectTransform& stack = UiNode(rt.transform(), "Stack", {1.0f, 0.5f}, {-70, 0}, {130, 34});
    row.stackSizeGroup = &stack.gameObject();
    RectTransform& stackMax = UiNode(stack.transform(), "Max", {0.5f, 0.5f}, {-22, 0}, {70, 34});
    row.stackSizeMaxHeightLabel = &Txt(stackMax, 21, INK);
    RectTransform& stackDelta = UiNode(stack.transform(), "Delta", {0.5f, 0.5f}, {36, 0}, {56, 34});
    row.stackSizeDeltaLabel = &Txt(stackDelta, 18, gainedColour);
    // This node has the same place and size as the Stack node above, so it starts hidden to keep
    // the two from drawing over each other.
    RectTransform& data = UiNode(rt.transform(), "Data", {1.0f, 0.5f}, {-70, 0}, {130, 34});
    row.cargoPerMinuteLabel = &Txt(data, 19, INK);
    data.gameObject().SetActive(false);

    RectTransform& lock = UiNode(rt.transform(), "Lock", {0.0f, 0.5f}, {30, -3}, {18, 14});
    Img(lock, "panel", GOLD);
    RectTransform& shackle = UiNode(lock.transform(), "Shackle", {0.5f, 1.0f}, {0, 4}, {11, 11});
    Img(shackle, "frame", GOLD);
    // The lock stands at the row's left end, where the city dot and name are, and starts hidden
    // because a row is first laid out as an unlocked one.
    lock.gameObject().SetActive(false);
    row.lockIcon = &lock.gameObject();
    RectTransform& locked = UiNode(rt.transform(), "Locked", {0.5f, 0.5f}, {20, 0}, {width - 100, 34});
    row.lockedRequirementLabel = &Txt(locked, 18, SOFT);
    return row;
}

// Takes one whole place in the list, worked out from the index just as in MakeRow, so the two must
// share one running count or they would overlap. The lower rule is handed over separately so that
// it can be hidden when the break is at the end of the list.
FactoryConnectionKeyCountBreak& FactoryConnectionsWindow::MakeBreak(int index) {
    engine::Transform& parent = *slotSummaryContainer.Get();
    RectTransform& rt = UiNode(parent, "KeyCountBreak", {0.5f, 1.0f}, {0, -ROW_HEIGHT * (index + 0.5f)},
                               {WIDTH - 24.0f, ROW_HEIGHT - 6.0f});
    auto& line = rt.gameObject().AddComponent<FactoryConnectionKeyCountBreak>();
    RectTransform& upper = UiNode(rt.transform(), "Rule", {0.5f, 1.0f}, {0, -4}, {WIDTH - 60.0f, 2});
    Img(upper, "white", GOLD, false);
    RectTransform& lower = UiNode(rt.transform(), "LowerRule", {0.5f, 0.0f}, {0, 4}, {WIDTH - 60.0f, 2});
    Img(lower, "white", GOLD, false);
    line.hideIfAtEndOfList = &lower.gameObject();
    RectTransform& text = UiNode(rt.transform(), "Keys", {0.5f, 0.5f}, {0, 0}, {WIDTH - 60.0f, 30});
    line.keyCountText = &Txt(text, 19, GOLD);
    return line;
}

// Life ---------------------------------------------------------------------------------------------------

void FactoryConnectionsWindow::Start() {
    MenuStatePanel::Start();
    MapContext* map = MapContext::Of(*this);
    // Every entry into the layout edit mode records new snapshots, so the changes shown are
    // counted from the latest entry.
    if (map) subscriptions_ += map->editSession.OnEnterEditLayoutMode.Subscribe([this] { TakeSnapshots(); });
    // Focus changes are ignored while the window is hidden; WindowWillShow catches up by loading
    // whichever factory has the focus at that time. Locations that are not factories fail the cast
    // and leave the window as it is.
    subscriptions_ +=
        EditModeLocationSelected::OnEditModeLocationFocused.Subscribe([this](MapTileLocation& l) {
            if (!IsShowing() || !gameObject().activeInHierarchy()) return;
            if (auto* factory = dynamic_cast<MapLocationFactory*>(&l)) LoadUIForFactory(*factory);
        });
    // Losing the focus empties the rows but leaves loadedFactory_ set, so the arrows can still
    // find their place in the order.
    subscriptions_ += EditModeLocationSelected::OnEditModeLocationUnfocused.Subscribe(
        [this](MapTileLocation&) { ClearAndResetTable(); });
    if (TwoToneButton* b = leftButton.Get())
        subscriptions_ += b->onClick.Subscribe([this] { CycleShownFactory(-1); });
    if (TwoToneButton* b = rightButton.Get())
        subscriptions_ += b->onClick.Subscribe([this] { CycleShownFactory(1); });
    // If the edit mode is already on when Start runs, its enter event may have been raised before
    // the subscription above, so the snapshots are taken here. The empty check keeps an earlier
    // recording from being replaced by a later state.
    if (MapContext::IsEditing(map) && prevSnapshots_.empty()) TakeSnapshots();
    ApplyDataType();
}

void FactoryConnectionsWindow::OnDestroy() {
    // The callbacks capture this window, so they have to be dropped before it goes away.
    subscriptions_.Clear();
    MenuStatePanel::OnDestroy();
}

void FactoryConnectionsWindow::Update() {
    // The key counts only while the window shows and keyboard input is not blocked, so Escape
    // pressed for something else does not close it.
    if (IsShowing() && !KeyboardDoesButtonClick::IsKeyboardInputBlocked() &&
        engine::Input::GetKeyDown(engine::Key::Escape))
        CloseWindow();
}

// Brings the window in front of its siblings and forgets the arrow order, which CycleShownFactory
// builds again from the factories connected at the next arrow press. The selection may be missing
// or focused on another kind of location; both end as a null factory, and nothing is loaded.
void FactoryConnectionsWindow::WindowWillShow() {
    transform().SetAsLastSibling();
    factoryOrder_.clear();
    const EditModeLocationSelected* selection = EditModeLocationSelected::instance();
    if (auto* factory = dynamic_cast<MapLocationFactory*>(selection ? selection->focusedLocation() : nullptr))
        LoadUIForFactory(*factory);
}

void FactoryConnectionsWindow::OnPointerClick(engine::ui::PointerEventData&) {
    CycleDataType();
}

void FactoryConnectionsWindow::CycleDataType() {
    // MAX is a bound and not a column: the last type plus one equals MAX, and the remainder brings
    // it back to 0. The value is static, so a newly built table starts with the column chosen
    // last.
    currentType =
        static_cast<DataType>((static_cast<int>(currentType) + 1) % static_cast<int>(DataType::MAX));
    ApplyDataType();
}

// Switches the rows already built to the current column without building them again. Rows that
// have not loaded a snapshot are passed over. The delay grows with the slot index, so slot 0 gets
// none and slot 3 gets three increments, which staggers the rows from top to bottom.
void FactoryConnectionsWindow::ApplyDataType() {
    for (const auto& ref : slotSummaries_)
        if (FactoryConnectionTileValueSummary* row = ref.Get(); row && row->lastLoadedSnapshot)
            row->UpdateStackData(*row->lastLoadedSnapshot,
                                 row->animStackSizeDelayIncrement *
                                     static_cast<float>(row->lastLoadedSnapshot->factorySlotIndex),
                                 currentType);
    if (engine::ui::Text* heading = dataHeadingLabel.Get()) {
        // A type beyond the last title shows the last title: with the four default keys the
        // highest index used is 3.
        const int i =
            std::clamp(static_cast<int>(currentType), 0, static_cast<int>(dataColumnTitles.size()) - 1);
        heading->SetText(dataColumnTitles.empty() ? std::string()
                                                  : Localisation::GetString(dataColumnTitles[i]));
    }
}

// Snapshots ----------------------------------------------------------------------------------------------

void FactoryConnectionsWindow::TakeSnapshots() {
    // The old recordings go first, so a factory has one entry at most per listing and
    // GetOgSnapshot cannot find a stale one. This also invalidates pointers that GetOgSnapshot
    // returned earlier.
    prevSnapshots_.clear();
    for (MapLocationFactory* factory : FactoryMapServices::EnabledFactories())
        prevSnapshots_.emplace_back(factory, factory->GetSnapshot());
}

// Searches by identity, so a reference whose factory is gone gives null and never matches. The
// returned pointer refers into prevSnapshots_ and holds only until the next TakeSnapshots.
const FactorySnapshot* FactoryConnectionsWindow::GetOgSnapshot(const MapLocationFactory& factory) const {
    for (const auto& [ref, snapshot] : prevSnapshots_)
        if (ref.Get() == &factory) return &snapshot;
    return nullptr;
}

// Loading ------------------------------------------------------------------------------------------------

void FactoryConnectionsWindow::CheckToEnabledPlatinumTiles() {
    // Both conditions are read again on each load, so a Platinum tile gained since the last
    // factory was shown makes the heading appear.
    const bool inPlay = ExperimentalFeatures::IsSetInBuild(ExperimentalFeaturesEnum::PLATINUM_TILES) &&
                        PlayerTileBank::HasAnyTilesHigherOrEqualToValue(TileValue::Platinum);
    for (const auto& ref : toggleForPlatinum)
        if (engine::GameObject* go = ref.Get()) go->SetActive(inPlay);
}

void FactoryConnectionsWindow::LoadUIForFactory(MapLocationFactory& factory) {
    // Set before anything else, because CycleShownFactory and KeysForRow work from the loaded
    // factory.
    loadedFactory_ = &factory;
    CheckToEnabledPlatinumTiles();
    const FactorySnapshot now = factory.GetSnapshot();
    const FactorySnapshot* old = GetOgSnapshot(factory);
    // A factory that was not recorded (it joined the map after the edit mode began) compares with itself.
    const FactorySnapshot before = old ? *old : now;

    // With a single connected factory there is nowhere to step to, so both arrows are hidden.
    const bool several = FactoryMapServices::ConnectedFactories().size() > 1;
    if (TwoToneButton* b = leftButton.Get()) b->gameObject().SetActive(several);
    if (TwoToneButton* b = rightButton.Get()) b->gameObject().SetActive(several);

    // Copies the location name without its markup tags: "<b>Mill</b>" becomes "Mill". A '>' with
    // no open '<' before it is kept as text, while a '<' that is never closed drops the rest of
    // the name.
    std::string name;
    bool inTag = false;
    for (char ch : factory.GetLocationName()) {
        if (ch == '<')
            inTag = true;
        else if (ch == '>' && inTag)
            inTag = false;
        else if (!inTag)
            name += ch;
    }
    if (engine::ui::Text* t = factoryNameLabel.Get()) t->SetText(name);
    if (engine::ui::Text* t = factoryKeyCountLabel.Get())
        t->SetText(Localisation::Format("UI_Factory_KeysUnlocked", {now.totalUnlockedKeys()}));
    if (engine::ui::Text* t = factorySlotCountLabel.Get())
        t->SetText(Localisation::Format("UI_Factory_PortsConnected", {now.currentConnections()}));

    // Both deltas are now minus before, so a positive number is a gain. Each half is shown only
    // when its own delta is not zero.
    const int slotDelta = now.currentConnections() - before.currentConnections();
    const int keyDelta = now.totalUnlockedKeys() - before.totalUnlockedKeys();
    if (engine::GameObject* g = slotDeltaGroup.Get()) g->SetActive(slotDelta != 0);
    if (engine::GameObject* g = keyDeltaGroup.Get()) g->SetActive(keyDelta != 0);
    if (slotDelta != 0 || keyDelta != 0) {
        // Negative numbers bring their own sign, so only the plus is added: 2 gives "+2" and -1
        // gives "-1". Zero would give "+0", but that half is hidden above.
        auto signedText = [](int v) { return v >= 0 ? "+" + std::to_string(v) : std::to_string(v); };
        if (engine::ui::Text* t = slotDeltaLabel.Get())
            t->SetText(Localisation::Format("UI_Factory_PortsDelta", {signedText(slotDelta)}));
        if (engine::ui::Text* t = keyDeltaLabel.Get())
            t->SetText(Localisation::Format("UI_Factory_KeysDelta", {signedText(keyDelta)}));
        // Both plates share one colour, and slots count before keys. One slot more with two keys
        // fewer shows as a gain; the key delta decides only when the slot delta is 0.
        const bool lost = slotDelta < 0 || (slotDelta == 0 && keyDelta < 0);
        for (const auto& ref : deltaElementsToColour)
            if (engine::ui::Image* image = ref.Get()) image->SetColor(lost ? lostColour : gainedColour);
    }
    if (engine::GameObject* g = deltaGroup.Get()) g->SetActive(slotDelta != 0 || keyDelta != 0);
    // Raised for zero deltas too, so that listeners can end what they started for the previous
    // factory. Listeners run before BuildTable and still see the previous table's rows and change
    // lists.
    OnShowingWithKeySlotDelta.Invoke(keyDelta, slotDelta);
    BuildTable(before, now);
}

// Works in three steps: old slots whose city is still connected follow that city to its new slot,
// the new slots left over are paired with the old slots left over, and the rows are then made in
// new slot order. Each resulting statement holds what its city had before and what its slot held
// before and holds now.
void FactoryConnectionsWindow::BuildTable(const FactorySnapshot& oldSnapshot,
                                          const FactorySnapshot& newSnapshot) {
    ClearAndResetTable();
    const std::vector<FactoryConnectionSnapshot>& oldSlots = oldSnapshot.connectionSnapshots;
    // These point into newSnapshot and shrink as cities are matched; what is left after the first
    // pass has no old counterpart by city.
    std::vector<const FactoryConnectionSnapshot*> remaining;
    for (const auto& s : newSnapshot.connectionSnapshots)
        remaining.push_back(&s);
    auto slotAt = [](const std::vector<FactoryConnectionSnapshot>& slots,
                     int index) -> std::optional<FactoryConnectionSnapshot> {
        if (index < 0 || index >= static_cast<int>(slots.size())) return std::nullopt;
        return slots[index];
    };

    const std::size_t count = newSnapshot.connectionSnapshots.size();
    // Indexed by new slot index. Entries are optional because an index that no snapshot claims
    // stays empty and gets no row.
    std::vector<std::optional<SummaryPrePostChangeStatement>> order(count);
    std::vector<SummaryPrePostChangeStatement> spares;
    moved_.clear();
    newlyConnected_.clear();
    disconnected_.clear();
    // Completes a statement and files it under its new slot index. An index outside the table is
    // returned but not stored, so a caller must check the range before reading order at that
    // index.
    auto place = [&](SummaryPrePostChangeStatement st, const FactoryConnectionSnapshot& post) {
        st.postCity = post;
        st.preSlot = slotAt(oldSlots, post.factorySlotIndex);
        st.postSlot = slotAt(newSnapshot.connectionSnapshots, post.factorySlotIndex);
        const int at = post.factorySlotIndex;
        if (at >= 0 && at < static_cast<int>(count)) order[at] = std::move(st);
        return at;
    };
    for (const FactoryConnectionSnapshot& old : oldSlots) {
        SummaryPrePostChangeStatement st(old, std::nullopt, std::nullopt, std::nullopt);
        const MapTileLocation* city = old.toCity.Get();
        // Only an unlocked slot with a city can be followed by its city. Empty and locked slots go
        // straight to the spares.
        if (city && !old.isLocked) {
            auto it =
                std::find_if(remaining.begin(), remaining.end(),
                             [&](const FactoryConnectionSnapshot* s) { return s->toCity.Get() == city; });
            if (it != remaining.end()) {
                // This refers to the snapshot itself and not to the entry in remaining, so it
                // stays valid after the erase.
                const FactoryConnectionSnapshot& found = **it;
                remaining.erase(it);
                const bool movedIndex = old.factorySlotIndex != found.factorySlotIndex;
                const int at = place(std::move(st), found);
                // A city that went from slot 0 to slot 2 is listed as 2: moved_ and
                // newlyConnected_ hold new slot indices, while disconnected_ holds old ones.
                if (movedIndex) moved_.push_back(at);
                continue;
            }
            disconnected_.push_back(old.factorySlotIndex);
        }
        // A slot whose city has gone is kept as a spare too, so the new slot that takes it over
        // still knows which city was there.
        spares.push_back(std::move(st));
    }
    // Spares are handed out in old slot order. When there are more new slots left than spares, the
    // rest get a statement with no past.
    std::size_t spare = 0;
    for (const FactoryConnectionSnapshot* post : remaining) {
        SummaryPrePostChangeStatement st =
            spare < spares.size()
                ? std::move(spares[spare++])
                : SummaryPrePostChangeStatement(std::nullopt, std::nullopt, std::nullopt, std::nullopt);
        const int at = place(std::move(st), *post);
        // The range test comes first because order is read at this index. The statement is read
        // from order, since the local one has been moved away. Slots that only now became unlocked
        // are left out of the newly connected list.
        if (at >= 0 && at < static_cast<int>(count) && post->toCity.Get() && !order[at]->becameSlotUnlocked())
            newlyConnected_.push_back(at);
    }

    postUpdateOrder_.clear();
    int newKeysSoFar = 0;
    int ironRowsSoFar = 0;
    const int totalNewKeys = newSnapshot.totalUnlockedKeys() - oldSnapshot.totalUnlockedKeys();
    builtItems_ = 0;
    // Walks the slots in order while the running totals describe only the rows above the current
    // one. With new keys of 2, 0 and 3, the rows are given 0, 2 and 2 as the keys so far.
    for (std::size_t i = 0; i < count; ++i) {
        if (!order[i]) continue;
        SummaryPrePostChangeStatement& st = *order[i];
        const bool locked = st.postCity->isLocked;
        const bool previousLocked = !postUpdateOrder_.empty() && postUpdateOrder_.back().postCity->isLocked;
        // The break goes in once, before the first locked row. With three open and two locked
        // slots, the open rows take places 0 to 2, the break takes 3 and the locked rows take 4
        // and 5.
        if (locked && (postUpdateOrder_.empty() || !previousLocked) && !keyCountLineBreak_.IsAlive()) {
            FactoryConnectionKeyCountBreak& line = MakeBreak(builtItems_++);
            line.SetKeyCount(newSnapshot.totalUnlockedKeys());
            if (i + 1 == count) line.SetAtListEnd();
            keyCountLineBreak_ = &line;
        }
        FactoryConnectionTileValueSummary& row = MakeRow(builtItems_++);
        slotSummaries_.emplace_back(&row);
        // The row is stored in the statement before the statement is copied into postUpdateOrder_,
        // so the copy knows its row as well.
        st.summary = &row;
        row.dataType = currentType;
        row.LoadInitialData(st, newSnapshot.totalUnlockedKeys(), newKeysSoFar, ironRowsSoFar, totalNewKeys);
        // The totals grow after the row has loaded, so a row never counts itself among those
        // before it.
        if (st.postCity->ironKey()) ++ironRowsSoFar;
        newKeysSoFar += st.postCity->NewKeys();
        postUpdateOrder_.push_back(st);
    }
}

// Drops the references before the objects behind them are destroyed, and sets the count back to 0
// so that the next table starts at the top. The moved, connected and disconnected lists stay until
// the next BuildTable.
void FactoryConnectionsWindow::ClearAndResetTable() {
    slotSummaries_.clear();
    keyCountLineBreak_.Reset();
    postUpdateOrder_.clear();
    if (engine::Transform* container = slotSummaryContainer.Get())
        GameObjectUtils::DestroyChildren(*container);
    builtItems_ = 0;
}

// Stepping -----------------------------------------------------------------------------------------------

void FactoryConnectionsWindow::CycleShownFactory(int direction) {
    // The order is built at the first arrow press and then kept until the window is shown again,
    // so stepping stays consistent in between. The stable sort leaves factories in the same map
    // column in the order the service gave.
    if (factoryOrder_.empty()) {
        std::vector<MapLocationFactory*> connected = FactoryMapServices::ConnectedFactories();
        std::stable_sort(connected.begin(), connected.end(),
                         [](const MapLocationFactory* a, const MapLocationFactory* b) {
                             return a->coordinate().c < b->coordinate().c;
                         });
        for (MapLocationFactory* f : connected)
            factoryOrder_.emplace_back(f);
    }
    const int n = static_cast<int>(factoryOrder_.size());
    for (int i = 0; i < n; ++i) {
        if (factoryOrder_[i].Get() != loadedFactory_.Get()) continue;
        // The remainder keeps the sign of a negative number in C++: from index 0 of 3, a step of
        // -1 gives -1, and adding 3 leads to the last factory, 2. From 2, a step of 1 gives 0.
        int next = (i + direction) % n;
        if (next < 0) next += n;
        // Nothing is loaded here; the window changes when the focus event for that factory
        // arrives. If the loaded factory is not in the order, the arrows do nothing.
        if (MapLocationFactory* f = factoryOrder_[next].Get()) f->GoToLocation();
        return;
    }
}

// Gives 0 with no factory or data loaded, for an index outside the available slots, and for a slot
// beyond the end of the key list, so a 0 does not prove that the slot exists.
int FactoryConnectionsWindow::KeysForRow(int slotIndex) const {
    const MapLocationFactory* f = loadedFactory_.Get();
    if (!f || !f->factoryData || slotIndex < 0 || slotIndex >= f->factoryData->TotalSlotsAvailable())
        return 0;
    const auto& keys = f->factoryData->portSlotKeysRequired;
    return slotIndex < static_cast<int>(keys.size()) ? keys[slotIndex] : 0;
}

// Scores how much a improves on b. A city in both adds its key gain, with losses counted as 0, and
// a city only in a adds its new keys. The difference in unlocked slots is added last and may be
// negative. A city going from 3 to 5 keys with one more slot unlocked scores 2 + 1 = 3.
int FactoryConnectionsWindow::ScoreFactorySnapshotsChanges(const FactorySnapshot& a,
                                                           const FactorySnapshot& b) {
    int sum = 0;
    for (const FactoryConnectionSnapshot& slot : a.connectionSnapshots) {
        if (!slot.toCity.Get() || slot.KeysUnlocked() <= 0) continue;
        if (const FactoryConnectionSnapshot* other = b.GetConnectionSnapshotForCity(slot.toCity.Get())) {
            if (slot.KeysUnlocked() > other->KeysUnlocked())
                sum += slot.KeysUnlocked() - other->KeysUnlocked();
        } else {
            sum += slot.NewKeys();
        }
    }
    return sum + a.totalUnlockedSlots() - b.totalUnlockedSlots();
}

}  // namespace sy
