#pragma once
// RoundView: draws the round. Once the level's world is there it lays the ground, frames the camera on
// the level, gives every track its rails and every exit its sign; each frame it gives new connections
// their rails, paints every carriage in its train's destination colour (a wreck, whose train is gone,
// darkens) and lays each train's destination sign flat above its locomotive, facing the camera.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/object/ref.h"
#include "track/level_world.h"

namespace engine {
class Material;
}

namespace sy {

class Carriage;
class Track;
class TrackColours;
class TrackConnection;
class Train;

class RoundView : public engine::Behaviour {
  public:
    static constexpr float SIGN_SIZE = 24.0f;
    static constexpr float SIGN_GAP = 8.0f;         // between the track's drawn end and its sign
    static constexpr float LABEL_HEIGHT = 14.0f;    // of a train's sign above its locomotive
    static constexpr float GROUND_MARGIN = 400.0f;  // ground beyond the level box, so no edge shows
    static constexpr float LEVEL_MARGIN = 12.0f;    // room round the level's drawn parts
    static constexpr float WRECK_SHADE = 0.35f;
    static constexpr float TRAIN_LABEL_SIZE = 16.0f;
    static constexpr float LABEL_OFFSET = 15.0f;  // of a train's sign towards the top of the screen

    static engine::Color GroundColour() { return {0.33f, 0.50f, 0.30f, 1.0f}; }

    /// The colour table in use: the game settings' one, else a built-in table (the failure logged once).
    static std::shared_ptr<const TrackColours> Colours();
    /// The box the camera frames for a level: every track's drawn span and its exit signs.
    static engine::Bounds LevelBounds(const LevelWorld& world);
    /// Where the exit sign of a track end stands, facing out along the track; false when the end has no
    /// exit.
    static bool ExitSignPlace(const Track& track, bool rightEnd, engine::Vector3& position);

    void LateUpdate() override;

    bool levelShown() const { return world_.IsAlive(); }

  private:
    void ShowLevel(LevelWorld& world);
    void DressTrack(Track& track);
    void MakeExitSign(const Track& track, bool rightEnd, engine::Transform& parent);
    void DressConnection(TrackConnection& connection);
    void PaintCarriage(Carriage& carriage);
    void PlaceTrainSign(Train& train);

    engine::Ref<LevelWorld> world_;
    // By object id (index and generation in one key).
    std::unordered_set<std::uint64_t> dressedTracks_;
    std::unordered_set<std::uint64_t> dressedConnections_;
    std::unordered_map<std::uint64_t, engine::Color> carriageColours_;
    std::shared_ptr<engine::Material> connectionMaterial_;
};

}  // namespace sy
