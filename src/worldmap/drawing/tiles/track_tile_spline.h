#pragma once
// TrackTileSpline: one route highlight (a ribbon in a location's colour) lying on one piece of track: a
// cell and the two sides its track joins. The highlights on one piece are kept together and stacked in
// layers by TrackTileSplineData (layer 0 on top); a highlight that goes re-stacks the rest.
#include <vector>

#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "playerdata/map_coord.h"
#include "playerdata/records/tile_save_records.h"

namespace sy {

class TrackTileSpline : public engine::Behaviour {
  public:
    /// Lays this highlight on the piece of `cell` between `from` and `to`, in `layer` (-1: below the
    /// highlights already there). The highlight is lifted from where it stands by its layer's offset (and
    /// moved by the change whenever its layer changes), so its owner may move it as it likes.
    void SetupSpline(MapCoord cell, CompassDirection from, CompassDirection to, int layer = -1);
    /// Moves it to another layer and re-stacks its piece.
    void SetUVBias(int layer);
    void SetColour(const engine::Color& colour);
    int uvBias() const { return uvBias_; }
    MapCoord cell() const { return cell_; }
    /// The highlights lying on that piece now, in the order they were laid.
    static std::vector<TrackTileSpline*> OnPiece(MapCoord cell, CompassDirection from, CompassDirection to);

  protected:
    void OnDestroy() override;

  private:
    void Resort();
    MapCoord cell_ = MapCoord::Invalid();
    int piece_ = -1;
    int uvBias_ = 0;
    engine::Vector3 applied_{0.0f};  // the layer offset it stands lifted by
};

}  // namespace sy
