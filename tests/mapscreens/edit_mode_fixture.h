#pragma once
// The shipped World scene played with the mouse in the map's edit mode: where a UI element or a map point
// is on the screen, a drag from the drawer onto the map as a player's mouse makes it, and the first
// connection of a new player (the starting tiles dragged from Mons round to Bruges).
#include <string>
#include <utility>
#include <vector>

#include "engine/object/world.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "tiles/drawer/track_tile_drawer.h"
#include "tiles/drawer/track_tile_drawer_slot.h"
#include "tiles/editmode/map_edit_mode_buttons.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/track_tile_piece.h"
#include "world_scene_fixture.h"
#include "worldmap/map_cell.h"
#include "worldmap/square_grid_connection_utils.h"
#include "worldmap/world_map.h"

namespace mapscreens_test {

class EditModeSceneTest : public WorldSceneTest {
  protected:
    /// The middle of a UI element on the screen (overlay canvases are laid out in pixels).
    static engine::Vector2 CentreOf(const engine::Component& c) {
        const auto corners = engine::ui::RectTransform::Of(c.gameObject()).GetWorldCorners();
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }
    /// Where a world point (a drawer stack, a map cell) shows through the map camera.
    static engine::Vector2 Screen(engine::Vector3 world) {
        const engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint(world);
        return {at.x, at.y};
    }
    static engine::Vector2 Screen(sy::MapCoord cell) {
        return Screen(sy::WorldMap::instance()->GetCellPosition3D(cell));
    }
    /// Presses on `from` and moves up out of the drawer over six frames, still pressed; where it is now.
    engine::Vector2 Lift(engine::Vector2 from) {
        engine::Input::QueueMouseMove(from);
        engine::Input::QueueMouseButton(0, true, from);
        Step();
        for (int i = 1; i <= 6; ++i) {
            engine::Input::QueueMouseMove(from + engine::Vector2(0.0f, 25.0f * static_cast<float>(i)));
            Step();
        }
        return from + engine::Vector2(0.0f, 150.0f);
    }
    /// Presses on `from`, moves up out of the drawer and across to `to` over several frames, releases.
    void Drag(engine::Vector2 from, engine::Vector2 to) {
        const engine::Vector2 lifted = Lift(from);
        for (int i = 1; i <= 8; ++i) {
            engine::Input::QueueMouseMove(lifted + (to - lifted) * (static_cast<float>(i) / 8.0f));
            Step();
        }
        engine::Input::QueueMouseButton(0, false, to);
        Step(8);
    }
    /// The drawer's stack whose tile has these connections ("EW", "NE", ...); null when none.
    static sy::TrackTileDrawerSlot* StackOf(const std::string& connections) {
        for (sy::TrackTileDrawerSlot* slot :
             engine::FindObjectOfType<sy::TrackTileDrawer>(true)->filledSlots())
            if (sy::TrackTilePiece* t = slot->FirstTile();
                t &&
                sy::SquareGridConnection::GetCompressedStringFromList(t->GetConnections()) == connections)
                return slot;
        return nullptr;
    }
    /// A new player's first connection by mouse: "Edit tracks", then the starting tiles dragged west from
    /// the straight beside Mons, round the corner and north to Bruges. The last one reaches Bruges and the
    /// edit mode keeps the layout at once. The camera looks down on the corner between the two cities.
    void ConnectBrugesByMouse() {
        sy::MapTileLocation* mons = City("Mons");
        sy::MapTileLocation* bruges = City("Bruges");
        ASSERT_NE(mons, nullptr);
        ASSERT_NE(bruges, nullptr);
        engine::Camera* camera = engine::Camera::main();
        const engine::Quaternion q = engine::Euler(60.0f, 0.0f, 0.0f);
        const engine::Vector3 middle = (mons->transform().position() + bruges->transform().position()) * 0.5f;
        camera->transform().SetRotation(q);
        camera->transform().SetPosition(middle + q * engine::Vector3(0.0f, 0.0f, -50.0f));

        auto* buttons = engine::FindObjectOfType<sy::MapEditModeButtons>();
        ASSERT_NE(buttons, nullptr);
        Tap(CentreOf(*buttons->openButton()));
        ASSERT_TRUE(Edit().isInEditingMode());
        Step(6);
        engine::ui::Canvas::ForceUpdateCanvases();
        const std::vector<std::pair<sy::MapCoord, const char*>> path = {{{26, 32}, "EW"}, {{25, 32}, "EW"},
                                                                        {{24, 32}, "NE"}, {{24, 33}, "NS"},
                                                                        {{24, 34}, "NS"}, {{24, 35}, "NS"}};
        for (const auto& [cell, shape] : path) {
            SCOPED_TRACE(shape);
            sy::TrackTileDrawerSlot* stack = StackOf(shape);
            ASSERT_NE(stack, nullptr) << "no " << shape << " in the drawer";
            Drag(Screen(stack->transform().position()), Screen(cell));
            ASSERT_NE(sy::WorldMap::instance()->GetCell(cell)->GetCellObject<sy::TrackTilePiece>(), nullptr)
                << "the tile did not land on [" << cell.c << "," << cell.r << "]";
        }
    }
};

}  // namespace mapscreens_test
