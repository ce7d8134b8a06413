#pragma once
// WorldMapPathHighlighter: the coloured line a shipment shows over the rest of its way, one highlight piece
// per tile cell of the path, keyed by the cell and the two sides the path uses there. When the path changes
// it keeps the pieces still on it, destroys the others, and creates the new ones one per frame
// (UpdateCreation), so a long new path appears from the shipment forward without a frame spike.
//
// The pieces are scene objects made and destroyed through the highlighter's hooks: the default ones lay a
// ribbon in the home location's colour over the tile's track, and treat a cell as a tile cell when it
// holds a cell object that is not a location.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/math/types.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "playerdata/map_coord.h"
#include "playerdata/records/tile_save_records.h"

namespace engine {
class Mesh;
}

namespace sy {

class CityLocation;

class WorldMapPathHighlighter {
  public:
    struct ConnectionPoint {
        MapCoord coord;
        CompassDirection from = CompassDirection::NORTH;
        CompassDirection to = CompassDirection::NORTH;
        float percent = 1.0f;

        ConnectionPoint() = default;
        ConnectionPoint(MapCoord at, MapCoord previous, MapCoord next, float progressPercent = 1.0f);
        friend bool operator==(const ConnectionPoint& a, const ConnectionPoint& b) {
            return a.coord == b.coord && a.from == b.from && a.to == b.to;
        }
        std::int32_t GetHashCode() const;
    };

    struct Hooks {
        /// Whether the cell holds a track tile.
        std::function<bool(MapCoord)> hasTile;
        /// Makes the piece of a point; nullptr when it cannot.
        std::function<engine::GameObject*(const ConnectionPoint&, const CityLocation& home)> createPiece;
    };

    explicit WorldMapPathHighlighter(engine::Vector3 offset = engine::Vector3(0.0f));
    WorldMapPathHighlighter(engine::Vector3 offset, Hooks hooks);
    ~WorldMapPathHighlighter();
    WorldMapPathHighlighter(const WorldMapPathHighlighter&) = delete;
    WorldMapPathHighlighter& operator=(const WorldMapPathHighlighter&) = delete;

    /// The points of a cell list: its inner cells (the first and last are the two locations).
    static std::vector<ConnectionPoint> GetAllConnectionPointsInSpline(const std::vector<MapCoord>& path);
    /// The same, stopping at the first inner cell equal to `endCoordinate`.
    static std::vector<ConnectionPoint> GetAllConnectionPointsInSplineUpToCoord(
        const std::vector<MapCoord>& path, MapCoord endCoordinate);

    void SetOffset(engine::Vector3 offset);
    /// None: destroys every piece and answers false; else keeps it.
    bool SetHomeLocation(std::shared_ptr<const CityLocation> home);
    void HighlightPath(const std::vector<MapCoord>& path, std::shared_ptr<const CityLocation> home);
    void HighlightPath(const std::vector<MapCoord>& path, MapCoord to,
                       std::shared_ptr<const CityLocation> home);
    /// Keeps the pieces still on the points (shown again), destroys the rest; new points wait for
    /// UpdateCreation.
    void HighlightPath(const std::vector<ConnectionPoint>& points);
    /// Creates at most one missing piece; once none is left to create the home location is dropped.
    void UpdateCreation();
    /// Hides every piece and keeps it.
    void ClearVisualSpline();
    void ClearSplinesInConnectionMap();
    /// Keeps the pieces of `points` up to the first point without one; destroys the rest.
    void ClearHighlightsTillSplitInPath(const std::vector<ConnectionPoint>& points);

    const std::vector<std::pair<ConnectionPoint, engine::Ref<engine::GameObject>>>& connectionMap() const {
        return connectionMap_;
    }
    const std::shared_ptr<const CityLocation>& homeLocation() const { return homeLocation_; }
    int CountPieces() const;
    /// Shows every piece made so far at twice its width, in `colour` (once: a second call only recolours).
    /// Pieces made afterwards keep their width.
    void ShowWide(const engine::Color& colour);
    /// Every widened piece at its own width again, every piece in `own` (the home location's colour).
    void EndWide(const engine::Color& own);
    bool isShowingWide() const { return wide_; }

  private:
    static void DestroyPiece(const engine::Ref<engine::GameObject>& piece);
    void DestroyAll();

    Hooks hooks_;
    engine::Vector3 offset_;
    std::shared_ptr<const CityLocation> homeLocation_;
    std::vector<std::pair<ConnectionPoint, engine::Ref<engine::GameObject>>> connectionMap_;
    /// The own meshes of the pieces shown wide.
    std::vector<std::pair<engine::Ref<engine::GameObject>, std::shared_ptr<engine::Mesh>>> narrow_;
    bool wide_ = false;
};

}  // namespace sy
