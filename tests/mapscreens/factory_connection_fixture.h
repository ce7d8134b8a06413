#pragma once
// The shipped World scene with the player's first factory joined by mouse: "Edit tracks", four tiles
// given to the player and dragged from the drawer east from Mons and north into the Coal Works. Reaching
// the factory keeps the layout at once (as OK would).
#include <string>
#include <utility>
#include <vector>

#include <memory>

#include "core/time/zintu_time.h"
#include "core/time/zintu_time_manual_clock.h"
#include "edit_mode_fixture.h"
#include "engine/assets/resources.h"
#include "engine/object/world.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas.h"
#include "shipments/map/factory_map_services.h"
#include "shipments/map_location_factory.h"
#include "tiles/drawer/track_tile_drawer.h"
#include "tiles/drawer/track_tile_drawer_slot.h"
#include "tiles/editmode/map_edit_mode_buttons.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/player_tile_bank.h"
#include "tiles/received/received_tiles_screen.h"
#include "tiles/track_tile_bank.h"
#include "tiles/track_tile_piece.h"
#include "worldmap/map_cell.h"

namespace mapscreens_test {

class FactoryConnectionTest : public EditModeSceneTest {
  protected:
    // The shipments run on the calendar clock: a clock set by hand keeps them in step with the frames.
    void SetUp() override {
        EditModeSceneTest::SetUp();
        clock = std::make_shared<sy::ManualUnbiasedClock>(
            sy::DateTime::FromCivil(2026, 3, 2, 9, 0, 0, sy::DateTimeKind::Utc));
        sy::ZintuTime::SetClock(clock);
    }
    void TearDown() override {
        EditModeSceneTest::TearDown();
        sy::ZintuTime::SetClock(nullptr);
    }
    /// Frames of 1/8 s with the calendar clock moving on with them, until `done`, at most `seconds`.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 8); ++i) {
            if (done()) return true;
            clock->Advance(sy::TimeSpan(static_cast<std::int64_t>(0.125 * 1.0e7)));
            Step();
        }
        return done();
    }
    std::shared_ptr<sy::ManualUnbiasedClock> clock;

    static sy::MapLocationFactory* Factory(const std::string& name) {
        for (sy::MapLocationFactory* f : sy::FactoryMapServices::EnabledFactories())
            if (f->GetLocationName() == name) return f;
        return nullptr;
    }
    /// The drawer's stack of Iron tiles of that shape.
    static sy::TrackTileDrawerSlot* StackOfTile(const std::string& tileName) {
        for (sy::TrackTileDrawerSlot* slot :
             engine::FindObjectOfType<sy::TrackTileDrawer>(true)->filledSlots())
            if (sy::TrackTilePiece* t = slot->FirstTile();
                t && t->tileDef && t->tileDef->name == tileName && t->tileValue() == sy::TileValue::Iron)
                return slot;
        return nullptr;
    }
    /// Looks down at `at` from the south, as a player zoomed in over it.
    static void LookAt(engine::Vector3 at, float distance = 45.0f) {
        engine::Camera* camera = engine::Camera::main();
        const engine::Quaternion q = engine::Euler(60.0f, 0.0f, 0.0f);
        camera->transform().SetRotation(q);
        camera->transform().SetPosition(at + q * engine::Vector3(0.0f, 0.0f, -distance));
    }
    void OpenEditMode() {
        auto* buttons = engine::FindObjectOfType<sy::MapEditModeButtons>();
        ASSERT_NE(buttons, nullptr);
        Tap(CentreOf(*buttons->openButton()));
        ASSERT_TRUE(Edit().isInEditingMode());
        Step(6);
        engine::ui::Canvas::ForceUpdateCanvases();
    }
    /// Lays the tiles that join the Coal Works to Mons in the edit mode, by mouse. Reaching the factory
    /// keeps the layout at once, and its level-up begins.
    void ConnectCoalWorksByMouse() {
        sy::MapTileLocation* mons = City("Mons");
        sy::MapLocationFactory* coal = Factory("CoalWorks");
        ASSERT_NE(mons, nullptr);
        ASSERT_NE(coal, nullptr);
        ASSERT_FALSE(coal->IsLocationConnected());
        LookAt((mons->transform().position() + coal->transform().position()) * 0.5f);
        OpenEditMode();
        const auto catalogue = engine::Resources::Load<sy::TrackTileBank>(sy::TrackTileBank::RESOURCE);
        ASSERT_NE(catalogue, nullptr);
        sy::PlayerTileBank::GiveNewTilesToPlayer(
            {{catalogue->FindByName("straight_ew"), sy::TileValue::Iron},
             {catalogue->FindByName("straight_ew"), sy::TileValue::Iron},
             {catalogue->FindByName("curve_wn"), sy::TileValue::Iron},
             {catalogue->FindByName("straight_ns"), sy::TileValue::Iron}});
        // The received tiles are announced over the edit mode; OK takes the player back to it.
        auto* received = engine::FindObjectOfType<sy::ReceivedTilesScreen>();
        ASSERT_NE(received, nullptr);
        ASSERT_TRUE(StepUntil([&] { return received->window()->IsShowing(); }, 2.0f));
        Tap(CentreOf(*received->window()->btnOK));
        ASSERT_TRUE(StepUntil([&] { return !received->window()->IsShowing(); }, 3.0f));
        Step(6);
        engine::ui::Canvas::ForceUpdateCanvases();
        const std::vector<std::pair<sy::MapCoord, const char*>> path = {{{29, 32}, "straight_ew"},
                                                                        {{30, 32}, "straight_ew"},
                                                                        {{31, 32}, "curve_wn"},
                                                                        {{31, 33}, "straight_ns"}};
        for (const auto& [cell, tile] : path) {
            SCOPED_TRACE(tile);
            const sy::MapCell* c = sy::WorldMap::instance()->GetCell(cell);
            ASSERT_NE(c, nullptr);
            ASSERT_TRUE(c->IsEmpty())
                << "[" << cell.c << "," << cell.r << "] terrain " << int(c->terrainType);
            sy::TrackTileDrawerSlot* stack = StackOfTile(tile);
            ASSERT_NE(stack, nullptr) << "no " << tile << " in the drawer";
            const engine::Vector2 from = Screen(stack->transform().position());
            ASSERT_TRUE(from.x > 0 && from.x < WIDTH && from.y > 0 && from.y < HEIGHT)
                << tile << " stack at " << from.x << "," << from.y << " target " << Screen(cell).x << ","
                << Screen(cell).y;
            Drag(from, Screen(cell));
            ASSERT_NE(sy::WorldMap::instance()->GetCell(cell)->GetCellObject<sy::TrackTilePiece>(), nullptr)
                << "the tile did not land on [" << cell.c << "," << cell.r << "]";
        }
    }
};

}  // namespace mapscreens_test
