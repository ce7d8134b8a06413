/*
 * Turns a refused tile drop, or a tap on an unconnected city, into a popup that grows, waits and
 * shrinks. Each warning method first sets the pictures and texts, then ShowPopup adds a marker and
 * passes on to ShowOnCoord, which places the popup and starts the timing; the city warning goes to
 * ShowOnCoord directly. From there Update does the work each frame: it closes the popup on a tap
 * or timeout and moves its scale towards the target set by Show or Hide.
 */
#include "tiles/popups/show_tile_build_popups.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/text/text.h"
#include "tiles/dragdrop/drag_and_drop_tile.h"
#include "tiles/popups/tile_build_failed_popup.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/world_map.h"

namespace sy {

void ShowTileBuildPopups::Start() {
    dropped_ = DragAndDropTile::OnTileDroppedEvent.Subscribe(
        [this](DragAndDropTile&, const DroppedTileEventData& drop) { HandleDropped(drop); });
    if (engine::Transform* p = popup.Get()) p->localScale = engine::Vector3(0.0f);
    // The hook is stored outside this object, so it captures a Ref and checks it on each call
    // instead of holding a bare `this`.
    const engine::Ref<ShowTileBuildPopups> self(this);
    MapTileLocation::services.explainNotConnected = [self](MapTileLocation& location) {
        if (ShowTileBuildPopups* popups = self.Get()) popups->ShowNotConnectedWarning(location);
    };
    ownsNotConnectedHook_ = true;
}

void ShowTileBuildPopups::OnDestroy() {
    dropped_ = engine::Subscription();
    // Only an instance whose Start ran clears the hook; one destroyed before that leaves another's
    // hook alone.
    if (ownsNotConnectedHook_) MapTileLocation::services.explainNotConnected = nullptr;
}

void ShowTileBuildPopups::HandleDropped(const DroppedTileEventData& drop) {
    WorldMap* map = WorldMap::instance();
    // Stays null without a map or for a drop at the invalid coordinate, and each warning below is
    // then skipped.
    const MapCell* cell =
        map && !(drop.coordinate == MapCoord::Invalid()) ? map->GetCell(drop.coordinate) : nullptr;
    switch (drop.relocationReason) {
        case TileRelocationReason::ImpossibleTerrain:
            if (cell) ShowCantBuildWarning(*cell);
            break;
        case TileRelocationReason::HigherTileRequiredToBuild:
            if (cell) ShowTileValueWarning(*cell);
            break;
        case TileRelocationReason::NotVisible:
            // A drop off the map shows nothing.
            if (cell) ShowCloudWarning(*cell);
            break;
        case TileRelocationReason::NoBranchesOnWater:
            if (cell) ShowBridgeWarning(*cell);
            break;
        case TileRelocationReason::None:
        case TileRelocationReason::CellContainsObjects:
        case TileRelocationReason::TutorialRequired:
            break;
    }
}

void ShowTileBuildPopups::ShowTileValueWarning(const MapCell& cell) {
    const WorldMap* map = WorldMap::instance();
    const int needed = map ? static_cast<int>(map->GetTileValueRequiredToBuildOn(cell.terrainType)) : 0;
    // The required value doubles as the picture's index: a need of 2 shows tileDisplays[2] and
    // hides the other three. A value outside 0 to 3 would show none.
    for (int i = 0; i < static_cast<int>(tileDisplays.size()); ++i)
        if (engine::GameObject* picture = tileDisplays[i].Get()) picture->SetActive(i == needed);
    if (engine::ui::Text* bridges = bridgesText.Get()) bridges->gameObject().SetActive(false);
    if (engine::ui::Text* terrain = terrainText.Get()) {
        terrain->gameObject().SetActive(true);
        // The remainder keeps the index inside the ten names: terrain 3 reads entry 3.
        terrain->SetText(
            Text(terrainTypeTexts[static_cast<int>(cell.terrainType) % terrainTypeTexts.size()]));
    }
    warning_ = Warning::TileValue;
    ShowPopup(cell.coord);
}

void ShowTileBuildPopups::ShowBridgeWarning(const MapCell& cell) {
    SetBridgesText(bridgesString);
    warning_ = Warning::Water;
    ShowPopup(cell.coord);
}

void ShowTileBuildPopups::ShowCantBuildWarning(const MapCell& cell) {
    SetBridgesText(cantBuildOnTerrainPopup);
    warning_ = Warning::WrongTerrain;
    ShowPopup(cell.coord);
}

void ShowTileBuildPopups::ShowCloudWarning(const MapCell& cell) {
    SetBridgesText(terrainTypeTexts[static_cast<int>(MapCell::TerrainType::CLOUDS)]);
    warning_ = Warning::HiddenCell;
    ShowPopup(cell.coord);
}

void ShowTileBuildPopups::ShowNotConnectedWarning(const MapTileLocation& location) {
    // Run first for its side effects: it hides the pictures and the terrain line and switches the
    // warning line on. The text it sets still has the placeholder and is replaced below.
    SetBridgesText(notConnectedString);
    if (engine::ui::Text* line = bridgesText.Get()) {
        std::string text = Text(notConnectedString);
        // Only the first "{0}" is filled in, and 3 is its length. A text without it, such as the
        // bare key when `localise` is unset, is shown unchanged.
        if (const std::size_t at = text.find("{0}"); at != std::string::npos)
            text.replace(
                at, 3, localiseNoun ? localiseNoun(location.GetLocationName()) : location.GetLocationName());
        line->SetText(text);
    }
    warning_ = Warning::NotConnected;
    ShowOnCoord(location.coordinate());
}

void ShowTileBuildPopups::SetBridgesText(const std::string& key) {
    for (const auto& display : tileDisplays)
        if (engine::GameObject* picture = display.Get()) picture->SetActive(false);
    if (engine::ui::Text* terrain = terrainText.Get()) terrain->gameObject().SetActive(false);
    if (engine::ui::Text* bridges = bridgesText.Get()) {
        bridges->gameObject().SetActive(true);
        bridges->SetText(Text(key));
    }
}

void ShowTileBuildPopups::ShowPopup(MapCoord coord) {
    ShowOnCoord(coord);
    const WorldMap* map = WorldMap::instance();
    const engine::Vector3 at =
        (map ? map->GetCellPosition3D(coord) : WorldMap::GetCellPosition(coord)) + highlightOffset;
    TileBuildFailedPopup* marker = nullptr;
    if (makeFailedBuildHighlight)
        marker = &makeFailedBuildHighlight();
    else
        marker = &engine::GameObject::Create("TileBuildFailedPopup").AddComponent<TileBuildFailedPopup>();
    marker->transform().SetPosition(at);
    marker->StartFlashing();
    // Only a reference is kept: the marker destroys itself when its flashing ends, and Update then
    // drops the dead entry.
    markers_.emplace_back(*marker);
}

void ShowTileBuildPopups::ShowOnCoord(MapCoord coord) {
    const WorldMap* map = WorldMap::instance();
    if (engine::Transform* p = popup.Get()) {
        p->SetPosition((map ? map->GetCellPosition3D(coord) : WorldMap::GetCellPosition(coord)) +
                       popupOffset);
        p->localScale = engine::Vector3(0.0f);
    }
    // A new show sequence replaces a running one.
    shownFor_ = 0.0f;
    Show();
}

// Starts the growth but not the timeout, which ShowOnCoord starts through shownFor_. Called alone
// after Hide, it leaves the popup up until a tap or another Hide.
void ShowTileBuildPopups::Show() {
    showing_ = true;
    scaleFrom_ = 0.0f;
    scaleTo_ = 1.0f;
    scaleDuration_ = scaleInDuration;
    scaleTime_ = 0.0f;
}

void ShowTileBuildPopups::Hide() {
    showing_ = false;
    shownFor_ = -1.0f;
    const engine::Transform* p = popup.Get();
    // Shrinks from the present size, so a popup closed half grown goes from 0.5 to 0 without first
    // jumping to full size.
    scaleFrom_ = p ? p->localScale.x : 0.0f;
    scaleTo_ = 0.0f;
    scaleDuration_ = scaleOutDuration;
    scaleTime_ = 0.0f;
}

int ShowTileBuildPopups::MarkerCount() const {
    return static_cast<int>(
        std::count_if(markers_.begin(), markers_.end(), [](const auto& m) { return m.IsAlive(); }));
}

void ShowTileBuildPopups::Update() {
    const float dt = engine::Time::deltaTime();
    std::erase_if(markers_, [](const auto& m) { return !m.IsAlive(); });
    if (showing_ && engine::Input::GetMouseButtonDown(0)) Hide();
    // Tested again because the mouse check may have just hidden the popup; a second Hide would
    // restart the shrinking.
    if (showing_) {
        for (const engine::Touch& touch : engine::Input::touches()) {
            if (touch.phase == engine::TouchPhase::Began) {
                Hide();
                break;
            }
        }
    }
    if (showing_ && shownFor_ >= 0.0f) {
        shownFor_ += dt;
        // The growth counts towards the time on show: with the defaults the popup closes after 0.2
        // + 2.0 = 2.2 seconds.
        if (shownFor_ >= scaleInDuration + displayDuration) Hide();
    }
    // The test allows one step past the end, and the clamp makes that step land exactly on the
    // target. With a duration of 0.2 and frames of 0.15, k is 0.75, then 1, and then the scaling
    // stops. A duration of zero jumps straight to the target instead of dividing by it.
    if (engine::Transform* p = popup.Get(); p && scaleTime_ <= scaleDuration_) {
        scaleTime_ += dt;
        const float k = scaleDuration_ > 0.0f ? std::min(1.0f, scaleTime_ / scaleDuration_) : 1.0f;
        p->localScale = engine::Vector3(scaleFrom_ + (scaleTo_ - scaleFrom_) * k);
    }
}

}  // namespace sy
