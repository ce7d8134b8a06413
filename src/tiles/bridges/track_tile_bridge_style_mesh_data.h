#pragma once
// TrackTileBridgeStyleMeshData: how one bridge style looks (data/worldmap/bridges/*.json, "type":
// "TrackTileBridgeStyleMeshData"): its name as saves store it, the connections it has a deck for, the
// deck's colours and the tints of a bridge not yet built (ghost) and of a built one. The deck and end-cap
// meshes are made in code from these (BridgeDeckMeshes) the first time they are asked for.
//
// Fields: "bridgeStyleName" (text, not empty), "connections" (compressed connections such as "NS", each
// once), "deckColour", "railColour", "pillarColour" ([r, g, b] in 0..1), "ghostTint" and "buildTint"
// ([r, g, b, a]). A malformed field fails the load with the file and field named.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/math/types.h"
#include "playerdata/records/tile_save_records.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

namespace sy {

class TrackTileBridgeStyleMeshData : public engine::DataAsset {
  public:
    struct ConnectionMesh {
        SquareGridConnection connection;
        std::shared_ptr<engine::Mesh> mesh;  // made on first need
    };

    void Read(const engine::FieldReader& r) override;

    /// The first entry for the connection (either orientation); null when the style has none.
    const ConnectionMesh* Get(const SquareGridConnection& connection) const;
    /// The deck of a cell crossed by the connection; null, with the error logged, when the style lacks it.
    std::shared_ptr<engine::Mesh> GetMesh(const SquareGridConnection& connection) const;
    /// The cap closing a bridge end that opens on that side.
    std::shared_ptr<engine::Mesh> GetMeshCap(CompassDirection side) const;
    /// The ghost tint when true, else the built one.
    std::shared_ptr<engine::Material> GetMaterials(bool ghost) const;

    std::string bridgeStyleName;
    std::vector<ConnectionMesh> connectionMeshes;
    engine::Color deckColour{0.55f, 0.38f, 0.22f, 1.0f};
    engine::Color railColour{0.86f, 0.84f, 0.78f, 1.0f};
    engine::Color pillarColour{0.40f, 0.36f, 0.33f, 1.0f};
    engine::Color ghostTint{0.55f, 0.85f, 1.0f, 0.55f};
    engine::Color buildTint{1.0f, 1.0f, 1.0f, 1.0f};

  private:
    mutable std::array<std::shared_ptr<engine::Mesh>, 4> caps_;
    mutable std::shared_ptr<engine::Material> ghost_, build_;
};

}  // namespace sy
