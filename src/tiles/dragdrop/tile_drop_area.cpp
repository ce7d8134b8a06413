/*
 * Routes a pointer's movement over drop areas to the object that pointer is dragging. A drag has
 * to be registered first: the enter and exit handlers look the pointer up in the shared table and
 * do nothing when it has no entry there. Both tell the object first and call the area's own hook
 * afterwards. While an object is carried, a raycast at the pointer gives the pose in which it
 * hangs over the area.
 */
#include "tiles/dragdrop/tile_drop_area.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/render/view/camera.h"
#include "engine/ui/events/base_raycaster.h"
#include "engine/ui/events/event_system.h"
#include "tiles/dragdrop/drag_and_drop_object.h"

namespace sy {

using engine::ui::PointerEventData;

// A function-local static is built on first use, so callers need not care about the start-up order
// of other statics.
std::map<int, engine::Ref<DragAndDropObject>>& TileDropArea::activeDraggingObjects() {
    static std::map<int, engine::Ref<DragAndDropObject>> table;
    return table;
}

bool TileDropArea::AreAnyTilesBeingDragged() {
    auto& table = activeDraggingObjects();
    // An object destroyed mid-drag leaves its entry in its destroy hook; a dead entry never counts.
    std::erase_if(table, [](const auto& entry) { return !entry.second.IsAlive(); });
    return !table.empty();
}

// The first object registered for a pointer keeps it; a second one is only logged with the pointer
// ids in use, and the table stays as it was.
void TileDropArea::RegisterTileDragging(const PointerEventData& e, DragAndDropObject& obj) {
    auto& table = activeDraggingObjects();
    if (table.contains(e.pointerId)) {
        std::string keys;
        for (const auto& [id, o] : table)
            keys += (keys.empty() ? "" : ", ") + std::to_string(id);
        engine::Log::Warning("Dragging tiles already watching this pointer ID + {0}  - [{1}]", e.pointerId,
                             keys);
        return;
    }
    table.emplace(e.pointerId, engine::Ref<DragAndDropObject>(obj));
}

void TileDropArea::EndTileDragging(const DragAndDropObject& obj) {
    auto& table = activeDraggingObjects();
    for (auto it = table.begin(); it != table.end(); ++it) {
        // Searches by object because the caller passes no pointer id. The loop must stop after the
        // erase, which invalidates the iterator.
        if (it->second.Get() == &obj) {
            table.erase(it);
            return;
        }
    }
}

DragAndDropObject* TileDropArea::DraggedBy(int pointerId) {
    auto& table = activeDraggingObjects();
    // Uses find rather than the index operator, which would insert an empty entry for an unknown
    // pointer.
    auto it = table.find(pointerId);
    return it == table.end() ? nullptr : it->second.Get();
}

void TileDropArea::OnPointerEnter(PointerEventData& e) {
    DragAndDropObject* obj = DraggedBy(e.pointerId);
    if (!obj) return;
    obj->EnterTileDropArea(*this);
    OnDraggableObjectEnteredArea(*obj);
}

void TileDropArea::OnPointerExit(PointerEventData& e) {
    DragAndDropObject* obj = DraggedBy(e.pointerId);
    if (!obj) return;
    obj->ExitTileDropArea(*this);
    OnDraggableObjectExitedArea(*obj);
}

TRS TileDropArea::GetPositionForTile(DragAndDropObject& obj, const PointerEventData& e) {
    const engine::Transform& own = obj.transform();
    const TRS unchanged{own.localPosition, own.localRotation, own.localScale};
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    if (!events) return unchanged;
    std::vector<engine::ui::RaycastResult> hits;
    events->RaycastAll(e, hits);
    if (hits.empty() && obj.currentlyInDropArea() == this) obj.ExitTileDropArea(*this);
    for (const engine::ui::RaycastResult& hit : hits) {
        engine::GameObject* go = hit.gameObject.Get();
        // The carried object hangs under the pointer and can be hit itself; taking that hit would
        // place it relative to itself.
        if (!go || go == &obj.gameObject()) continue;
        if (go != &gameObject() && !go->transform().IsChildOf(transform())) continue;
        const engine::Camera* main = engine::Camera::main();
        if (!main) return unchanged;
        const engine::Camera* eventCamera = hit.module ? hit.module->eventCamera() : nullptr;
        // The hit's depth along the camera's view (a screen point's depth), not its slant distance.
        const float depth = eventCamera ? glm::dot(hit.worldPosition - eventCamera->transform().position(),
                                                   eventCamera->transform().forward())
                                        : hit.distance;
        TRS out;
        // The offset is subtracted from the depth, so the object lands nearer the camera than the
        // surface: a hit at depth 5 with offset 0.001 gives 4.999.
        out.position = main->ScreenToWorldPoint({e.position.x, e.position.y, depth - dragHoverZOffset});
        // Tiles are modelled lying flat; standing up they face the camera.
        const engine::Quaternion casterRotation =
            hit.module ? hit.module->transform().rotation() : engine::IdentityQuaternion();
        // The -90 degree turn takes the tile's up axis (0, 1, 0) to (0, 0, -1), against the
        // raycaster's forward direction.
        out.rotation = casterRotation * engine::Euler({-90.0f, 0.0f, 0.0f});
        out.scale = dragObjectScale;
        return out;
    }
    return unchanged;
}

}  // namespace sy
