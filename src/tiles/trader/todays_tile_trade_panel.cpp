/*
 * Draws the day's trader tiles as small pictures built from plain UI images and runs the panel
 * that shows them on two countdowns. A row makes all its images once, in Create; ShowTiles
 * afterwards just switches arms and hubs on and off. Show starts the first countdown, Update runs
 * it down and calls Reveal, which fills the rows, starts the tween and sets the second countdown,
 * and at its end Hide puts everything back. Reveal also hands the rows' images to the trade
 * button, so the rows must exist by then.
 */
#include "tiles/trader/todays_tile_trade_panel.h"

#include <algorithm>

#include "engine/app/screen.h"
#include "engine/assets/type_registry.h"
#include "engine/audio/audio_manager.h"
#include "engine/object/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "engine/ui/layout/horizontal_or_vertical_layout_group.h"
#include "engine/ui/layout/layout_element.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/map_context.h"
#include "tiles/trader/tile_trader_data.h"
#include "ui/controls/two_tone_button.h"
#include "ui/tweens/ui_show_hide_tween.h"

namespace sy {

namespace {

namespace ui = engine::ui;

const engine::Color kRail{0.16f, 0.13f, 0.12f, 1.0f};

// The anchor serves as the pivot too, so with a zero position a part sits flush against the point
// it is anchored to: {0.5, 1} hangs from the middle of the top edge and reaches down, {0.5, 0.5}
// is centred. Parts ignore raycasts, so the pictures do not catch the pointer.
ui::Image& Part(engine::Transform& parent, const char* name, engine::Vector2 anchor, engine::Vector2 size,
                engine::Color colour) {
    engine::GameObject& go = engine::GameObject::Create(name, &parent);
    go.layer = ui::UI_LAYER;
    auto& rt = ui::RectTransform::Of(go);
    rt.SetAnchors(anchor, anchor);
    rt.SetPivot(anchor);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition({0.0f, 0.0f});
    auto& image = go.AddComponent<ui::Image>();
    image.SetSprite(ui::UiSprites::Get("panel"));
    image.SetColor(colour);
    image.raycastTarget = false;
    return image;
}

}  // namespace

TodaysTileTradeRow& TodaysTileTradeRow::Create(engine::Transform& parent, const std::string& name, int count,
                                               engine::Color colour, float size) {
    engine::GameObject& go = engine::GameObject::Create(name, &parent);
    go.layer = ui::UI_LAYER;
    const float spacing = size * 0.15f;
    // Five tiles of 34 get gaps of 5.1 and a width of 5 * 34 + 4 * 5.1 = 190.4. The max keeps a
    // row of no tiles at width 0 instead of minus one gap.
    ui::RectTransform::Of(go).SetSizeDelta({size * count + spacing * std::max(0, count - 1), size});
    auto& layout = go.AddComponent<ui::HorizontalLayoutGroup>();
    layout.spacing = spacing;
    // The layout places the tiles but leaves their size alone, so the square size set on each tile
    // below stands.
    layout.childControlWidth = layout.childControlHeight = false;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;
    layout.childAlignment = engine::TextAnchor::MiddleCenter;
    auto& element = go.AddComponent<ui::LayoutElement>();
    element.minH = element.preferredH = size;
    auto& row = go.AddComponent<TodaysTileTradeRow>();
    const float arm = size * 0.18f;
    for (int i = 0; i < count; ++i) {
        engine::GameObject& tile = engine::GameObject::Create("Tile" + std::to_string(i), &go.transform());
        tile.layer = ui::UI_LAYER;
        ui::RectTransform::Of(tile).SetSizeDelta({size, size});
        Picture picture;
        picture.plate = &Part(tile.transform(), "Plate", {0.5f, 0.5f}, {size, size}, colour);
        // Arms run from the middle to the side: anchored at that side's middle, half a tile long.
        const std::array<engine::Vector2, 4> sides{
            engine::Vector2{0.5f, 1.0f}, {1.0f, 0.5f}, {0.5f, 0.0f}, {0.0f, 0.5f}};
        // Even indices are the north and south arms, which are narrow and tall; odd ones are east
        // and west, with the two measures swapped. At size 34 an arm is 6.12 thick and 17 long.
        for (std::size_t d = 0; d < sides.size(); ++d) {
            const bool upright = d % 2 == 0;
            ui::Image& image =
                Part(tile.transform(), "Arm", sides[d],
                     upright ? engine::Vector2{arm, size * 0.5f} : engine::Vector2{size * 0.5f, arm}, kRail);
            image.gameObject().SetActive(false);
            picture.arms[d] = &image;
        }
        picture.hub = &Part(tile.transform(), "Hub", {0.5f, 0.5f}, {arm, arm}, kRail);
        picture.hub->gameObject().SetActive(false);
        row.pictures.push_back(picture);
    }
    // Gives every picture a null shape to start with. ShowTiles takes its limit from this length,
    // so an unsized list would show nothing.
    row.tiles.resize(static_cast<std::size_t>(count));
    return row;
}

void TodaysTileTradeRow::ShowTiles(
    const std::vector<std::shared_ptr<const TrackTileDefinition>>& definitions) {
    // Surplus shapes are ignored and pictures beyond the given shapes keep what they showed: three
    // shapes on a row of five change pictures 0 to 2.
    const std::size_t n = std::min(tiles.size(), definitions.size());
    for (std::size_t i = 0; i < n; ++i) {
        tiles[i] = definitions[i];
        if (i >= pictures.size()) continue;
        std::array<bool, 4> joins{};
        if (definitions[i])
            for (const SquareGridConnection& c : definitions[i]->connections) {
                // Both ends of a connection light an arm, so one from side 0 to side 2 shows north
                // and south. Connections that share a side light that arm once, and the remainder
                // keeps the index within the four arms.
                joins[static_cast<std::size_t>(c.from) % 4] = true;
                joins[static_cast<std::size_t>(c.to) % 4] = true;
            }
        // Each arm is set either way, not just switched on, so the arms of the shape shown before
        // disappear. A null shape has no joins and loses its hub as well, which leaves the bare
        // plate.
        for (std::size_t d = 0; d < joins.size(); ++d)
            if (ui::Image* arm = pictures[i].arms[d].Get()) arm->gameObject().SetActive(joins[d]);
        if (ui::Image* hub = pictures[i].hub.Get()) hub->gameObject().SetActive(definitions[i] != nullptr);
    }
}

// Hidden arms and hubs are listed too, so a later ShowTiles can switch them on without the list
// having to be built again.
void TodaysTileTradeRow::AddCreatedToList(std::vector<engine::Ref<ui::Graphic>>& list) const {
    for (const Picture& p : pictures) {
        if (ui::Image* plate = p.plate.Get()) list.emplace_back(plate);
        for (const auto& arm : p.arms)
            if (ui::Image* image = arm.Get()) list.emplace_back(image);
        if (ui::Image* hub = p.hub.Get()) list.emplace_back(hub);
    }
}

void TodaysTileTradePanel::Start() {
    if (ui::VerticalLayoutGroup* layout = tilesLayoutGroup.Get()) layout->padding.top = TOP_PADDING;
    if (TodaysTileTradeRow* row = platinumRow.Get()) row->gameObject().SetActive(false);
    // The callback holds a bare pointer to this panel; OnDestroy clears the subscriptions so that
    // it cannot be called afterwards.
    if (MapContext* map = MapContext::Of(*this))
        subscriptions_ += map->editSession.OnEnterEditLayoutMode.Subscribe([this] { UpdateLayout(); });
    // Remembering the size now keeps the first Update from taking it for a change.
    screen_ = {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
    UpdateLayout();
    TileTraderData::OnEnterWorldMap();
}

bool TodaysTileTradePanel::HasSeenPanelToday() const {
    return tileTraderData && tileTraderData->HasSeenTodayTiles();
}

// The data is tested again here because HasSeenPanelToday answers false without it, which would
// otherwise read as a panel still waiting to be shown.
bool TodaysTileTradePanel::CanShow() const {
    return tileTraderData && !HasSeenPanelToday();
}

void TodaysTileTradePanel::UpdateLayout() {
    // A screen of 1080 by 1920 gives 0.56 and counts as portrait under the default limit of 1, and
    // so does an exact square. A height of zero is taken as 1 to avoid the division.
    const float aspect = engine::Screen::height() > 0 ? static_cast<float>(engine::Screen::width()) /
                                                            static_cast<float>(engine::Screen::height())
                                                      : 1.0f;
    portrait_ = aspect <= switchWhenAspectLessThan;
}

void TodaysTileTradePanel::Show() {
    if (!gameObject().activeInHierarchy()) return;
    // Cancels a hide still pending from an earlier showing, which could otherwise fall due during
    // the new delay and, through Hide, cancel the reveal. Calling Show again starts the delay
    // afresh.
    hideIn_ = -1.0f;
    delay_ = showDelay;
}

void TodaysTileTradePanel::Reveal() {
    if (!tileTraderData) return;
    tileTraderData->MarkAsSeen();
    // Must run before the rows read their tiles below, so that they show the set this check leaves
    // in place.
    tileTraderData->CheckToGenerateNewTiles();
    if (TodaysTileTradeRow* row = ironRow.Get()) row->ShowTiles(tileTraderData->GetTiles(TileValue::Iron));
    if (TodaysTileTradeRow* row = alloyRow.Get()) row->ShowTiles(tileTraderData->GetTiles(TileValue::Alloy));
    if (TwoToneButton* button = tileTradeButton.Get()) CleanupButtonImages(*button);
    if (UIShowHideTween* tween = showHideTween.Get()) tween->Show();
    showing_ = true;
    hideIn_ = showDuration;
}

void TodaysTileTradePanel::CleanupButtonImages(TwoToneButton& button) const {
    std::vector<engine::Ref<ui::Graphic>> graphics;
    // Rebuilding from the live entries drops graphics destroyed since the last showing, and the
    // button's own ones keep their place at the front.
    for (const auto& g : button.buttonGraphics)
        if (g.IsAlive()) graphics.push_back(g);
    // The rows' pictures join once: earlier showings added the same images.
    std::vector<engine::Ref<ui::Graphic>> pictures;
    // A picture is six images (plate, four arms, hub), so two rows of five add 60 entries the
    // first time.
    for (const auto& row : {ironRow, alloyRow, platinumRow})
        if (const TodaysTileTradeRow* r = row.Get()) r->AddCreatedToList(pictures);
    for (const auto& p : pictures)
        if (std::none_of(graphics.begin(), graphics.end(), [&](const auto& g) { return g.Get() == p.Get(); }))
            graphics.push_back(p);
    button.buttonGraphics = std::move(graphics);
    button.ForceUpdate();
}

void TodaysTileTradePanel::PlayAlertSound() const {
    // Muted sound effects are the mixer's business: a muted bus plays nothing.
    if (playSoundOnOpen.empty()) return;
    if (engine::AudioManager* audio = engine::AudioManager::Instance()) audio->PlaySound(playSoundOnOpen);
}

void TodaysTileTradePanel::Hide() {
    // Clearing both countdowns means that a Hide during the delay also calls off the reveal that
    // was waiting.
    delay_ = hideIn_ = -1.0f;
    if (UIShowHideTween* tween = showHideTween.Get()) tween->Hide();
    showing_ = false;
}

void TodaysTileTradePanel::Update() {
    const float dt = engine::Time::deltaTime();
    // Each countdown fires once, as it passes below 0, and then rests there. With the defaults the
    // tiles appear 1 second after Show and leave 5 seconds later. Reveal sets hideIn_ before the
    // next line runs, so the frame of the reveal already counts towards those 5 seconds.
    if (delay_ >= 0.0f && (delay_ -= dt) < 0.0f) Reveal();
    if (hideIn_ >= 0.0f && (hideIn_ -= dt) < 0.0f) Hide();
    // A new screen size is read a frame later, once the screen has settled.
    if (relayoutNextFrame_) {
        relayoutNextFrame_ = false;
        UpdateLayout();
    }
    const engine::Vector2 now{static_cast<float>(engine::Screen::width()),
                              static_cast<float>(engine::Screen::height())};
    // Compared after the flag was handled above, so a change noticed in this frame waits for the
    // next Update. While the size keeps changing, each change asks for one more reading.
    if (now != screen_) {
        screen_ = now;
        relayoutNextFrame_ = true;
    }
}

}  // namespace sy
