#pragma once
// The shipped World scene played with the mouse in the map's edit mode: where a UI element or a map point
// is on the screen, and a drag from the drawer onto the map as a player's mouse makes it.
#include "engine/ui/core/rect_transform.h"
#include "world_scene_fixture.h"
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
};

}  // namespace mapscreens_test
