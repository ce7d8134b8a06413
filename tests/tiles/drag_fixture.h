#pragma once
// The network fixture's map seen from straight above by an orthographic main camera (north up on the
// screen), with a tile drawer strip along the bottom of an overlay canvas, and scripted pointer events:
// handlers are called in the order the UI event system calls them.
#include <string>

#include "engine/app/screen.h"
#include "engine/object/world.h"
#include "engine/render/view/camera.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/horizontal_or_vertical_layout_group.h"
#include "network_fixture.h"
#include "tiles/dragdrop/drag_and_drop_tile.h"
#include "tiles/dragdrop/map_tile_network_link.h"
#include "tiles/dragdrop/ui_event_forwarding.h"
#include "tiles/drawer/tile_drawer_screen.h"
#include "tiles/drawer/track_tile_drawer.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/track_tile_bank.h"
#include "ui/windows/simple_state.h"
#include "ui/windows/state_manager.h"

namespace network_test {

using engine::ui::PointerEventData;

/// Records the drags handed on to it (the drawer's strip stands for any receiver).
class DragReceiver : public engine::Behaviour,
                     public engine::ui::IBeginDragHandler,
                     public engine::ui::IDragHandler,
                     public engine::ui::IEndDragHandler {
  public:
    void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
    void OnDrag(PointerEventData&) override { events.push_back("drag"); }
    void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
    std::vector<std::string> events;
};

class DragTest : public NetworkTest {
  protected:
    using T = MapCell::TerrainType;
    static constexpr int SCREEN_W = 800;
    static constexpr int SCREEN_H = 600;

    void SetUp() override {
        NetworkTest::SetUp();
        engine::Screen::SetSize(SCREEN_W, SCREEN_H);
        TileDropArea::ClearDraggingTable();
        UIEventForwarding::Clear();
    }
    void TearDown() override {
        TileDropArea::ClearDraggingTable();
        UIEventForwarding::Clear();
        NetworkTest::TearDown();
    }

    /// A cols x rows map under a camera that shows it whole, the drawer and the link to the registry.
    void MakeScene(int cols, int rows, MapCell::TerrainType terrain = MapCell::TerrainType::PLAIN) {
        MakeMap(cols, rows, terrain);
        // Every terrain but clouds takes tiles; forests need Iron, deep water Alloy, mountains Platinum.
        map->terrainBuildability.fill(true);
        map->terrainBuildability[static_cast<int>(T::NONE)] = false;
        map->terrainBuildability[static_cast<int>(T::CLOUDS)] = false;
        map->requiredValueToBuild.fill(TileValue::Wood);
        map->requiredValueToBuild[static_cast<int>(T::FOREST)] = TileValue::Iron;
        map->requiredValueToBuild[static_cast<int>(T::DEEP_WATER)] = TileValue::Alloy;
        map->requiredValueToBuild[static_cast<int>(T::MOUNTAIN)] = TileValue::Platinum;
        map->gameObject().AddComponent<MapTileNetworkLink>();
        engine::GameObject& camObject = engine::GameObject::Create("Main Camera");
        camObject.tag = "MainCamera";
        camera = &camObject.AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 10.0f;
        // Centred on the map, looking down, north at the top of the screen.
        const glm::vec3 middle = WorldMap::GetCellPosition({cols / 2, rows / 2});
        camObject.transform().localPosition = middle + glm::vec3(0.0f, 40.0f, 0.0f);
        camObject.transform().localRotation = engine::Euler(90.0f, 0.0f, 0.0f);
        MakeDrawer();
        eng().Frame(1.0 / 60.0);
    }

    void MakeDrawer() {
        engine::GameObject& canvasObject = engine::GameObject::Create("Canvas");
        canvasObject.layer = engine::ui::UI_LAYER;
        canvasObject.AddComponent<engine::ui::Canvas>();
        // The map screen's strip, on an overlay canvas: its world units are screen pixels.
        drawer = &TileDrawerScreen::MakeStrip(canvasObject, nullptr);
        scroll = drawer->tileContainerRect.Get();
        receiver = &drawer->gameObject().AddComponent<DragReceiver>();
    }

    /// A catalogue-made tile (with its drag input) of the given connections, off the map.
    TrackTilePiece& NewTile(const std::string& connections, TileValue value = TileValue::Wood,
                            int order = 0) {
        auto def = std::make_shared<TrackTileDefinition>();
        def->connections = Connections(connections);
        def->orderInBank = order;
        return TrackTileBank::CreateTile(def, value);
    }
    /// A stack of `count` such tiles in the drawer; answers its shown tile.
    TrackTilePiece& InDrawer(const std::string& connections, int count = 1,
                             TileValue value = TileValue::Wood) {
        TrackTilePiece& tile = NewTile(connections, value);
        drawer->AddTiles(tile, count);
        return *drawer->GetDrawerSlotForTile(tile)->FirstTile();
    }

    glm::vec2 ScreenOf(MapCoord c) const {
        const glm::vec3 p = camera->WorldToScreenPoint(WorldMap::GetCellPosition(c));
        return {p.x, p.y};
    }
    PointerEventData Pointer(glm::vec2 at, glm::vec2 press, int id = 0) const {
        PointerEventData e;
        e.pointerId = id;
        e.position = at;
        e.pressPosition = press;
        return e;
    }

    /// Press on a drawer tile at `press`, then move to each point in turn (the first move begins the drag).
    void PressAndMove(DragAndDropTile& drag, glm::vec2 press, const std::vector<glm::vec2>& moves) {
        PointerEventData down = Pointer(press, press);
        drag.OnPointerDown(down);
        bool began = false;
        for (glm::vec2 at : moves) {
            PointerEventData e = Pointer(at, press);
            if (!began) {
                drag.OnBeginDrag(e);
                began = true;
            }
            drag.OnDrag(e);
        }
    }
    /// The pointer leaves the drawer's rectangle.
    void LeaveDrawer(glm::vec2 at) {
        PointerEventData e = Pointer(at, at);
        drawer->OnPointerExit(e);
    }
    void Release(DragAndDropTile& drag, glm::vec2 at) {
        PointerEventData e = Pointer(at, at);
        drag.OnEndDrag(e);
    }
    /// A whole drag of a drawer tile onto the cell `to`.
    void DragFromDrawerTo(TrackTilePiece& tile, MapCoord to) {
        DragAndDropTile& drag = *tile.GetComponent<DragAndDropTile>();
        const glm::vec2 press{400.0f, 60.0f};
        PressAndMove(drag, press, {press + glm::vec2(0.0f, 40.0f)});
        LeaveDrawer(press + glm::vec2(0.0f, 140.0f));
        PressAndMoveOn(drag, ScreenOf(to), press);
        Release(drag, ScreenOf(to));
    }
    void PressAndMoveOn(DragAndDropTile& drag, glm::vec2 at, glm::vec2 press) {
        PointerEventData e = Pointer(at, press);
        drag.OnDrag(e);
    }
    void Frames(float seconds) {
        const int n = static_cast<int>(std::ceil(seconds * 60.0f - 1e-3f));
        for (int i = 0; i < n; ++i) {
            eng().Frame(1.0 / 60.0);
            engine::ui::Canvas::ForceUpdateCanvases();  // the layout, as a drawn frame would have it
        }
    }

    engine::Camera* camera = nullptr;
    engine::ui::ScrollRect* scroll = nullptr;
    DragReceiver* receiver = nullptr;
    /// A map UI state machine: a root state with one child state of that name, which it answers.
    SimpleState& MakeStates(const std::string& child) {
        engine::GameObject& root = engine::GameObject::Create("States");
        root.AddComponent<SimpleState>();
        SimpleState& state = engine::GameObject::Create(child, &root.transform()).AddComponent<SimpleState>();
        states = &root.AddComponent<StateManager>();
        return state;
    }

    TrackTileDrawer* drawer = nullptr;
    StateManager* states = nullptr;
};

}  // namespace network_test
