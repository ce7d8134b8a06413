#pragma once
// RoundView: draws the round. Once the level's world is there it lays the ground, frames the camera on
// the level and gives every track its rails and its arrows. Everything else is dressed as it appears: a
// connection when the pool hands it out, a train's carriages (in its destination's colour) when it
// spawns, an exit sign when it starts, a flying indicator or breadcrumb when it is spawned; a night level
// gets a dark ground and dim daylight. Each frame it lays the trains' signs flat above their locomotives,
// lights the exit signs the warning lights switched on, and darkens the carriages of a wreck, whose train
// is gone. A train the player's finger holds is outlined: a pale footprint round each of its carriages.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/effects/color_curve.h"
#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/object/ref.h"
#include "track/world/level_world.h"

namespace engine {
class GameObject;
class Material;
class Mesh;
}  // namespace engine

namespace sy {

class Carriage;
class Track;
class TrackColours;
class Destination;
class TrackConnection;
class TrackLollipop;
class Train;

class RoundView : public engine::Behaviour {
  public:
    static constexpr float SIGN_SIZE = 30.0f;
    static constexpr float SIGN_GAP = 8.0f;              // between the track's drawn end and its sign
    static constexpr float LABEL_HEIGHT = 14.0f;         // of a train's sign above its locomotive
    static constexpr float VIEW_GROUND_MARGIN = 400.0f;  // ground beyond the level box, so no edge shows
    static constexpr float LEVEL_MARGIN = 12.0f;         // room round the level's drawn parts
    static constexpr float WRECK_SHADE = 0.35f;
    static constexpr float TRAIN_LABEL_SIZE = 22.0f;
    static constexpr float LABEL_OFFSET = 18.0f;  // of a train's sign towards the top of the screen
    static constexpr float SIGN_SIDE_ROOM = 15.0f + SIGN_SIZE * 0.5f + 5.0f;  // exit signs beside the track
    // Shares of a 16:9 screen that the round's HUD panels take: the score, multiplier and star panels
    // along the top, the pause button, time ring and cargo pill down the left, the level label at the
    // bottom. The camera frames the level in the rest.
    static constexpr float HUD_TOP_SHARE = 0.125f;
    static constexpr float HUD_BOTTOM_SHARE = 0.075f;
    static constexpr float HUD_LEFT_SHARE = 0.15f;

    static engine::Color GroundColour() { return {0.33f, 0.50f, 0.30f, 1.0f}; }
    static engine::Color NightGroundColour() { return {0.10f, 0.16f, 0.14f, 1.0f}; }
    static constexpr float NIGHT_LIGHT_SHARE = 0.6f;  // of the sun's intensity left at night
    static engine::Color NightShadowColour() { return {0.45f, 0.50f, 0.72f, 1.0f}; }
    static engine::Color WarningLightColour() { return {1.0f, 0.93f, 0.35f, 1.0f}; }
    static engine::Color DragBandColour() { return {0.98f, 0.97f, 0.90f, 1.0f}; }
    static constexpr float DRAG_BAND_WIDTH = 5.0f;
    static engine::Color HeldOutlineColour() { return {1.0f, 0.96f, 0.70f, 1.0f}; }
    static engine::Color HeldOutlineBrightColour() { return {1.0f, 1.0f, 0.82f, 1.0f}; }
    static constexpr float HELD_OUTLINE_PULSE = 0.6f;   // seconds of one glow of the held outline
    static constexpr float HELD_OUTLINE_MARGIN = 1.6f;  // of the footprint beyond the carriage's sides

    /// The colour table in use: the game settings' one, else a built-in table (the failure logged once).
    static std::shared_ptr<const TrackColours> Colours();
    /// The box the camera frames for a level: every track's drawn span and its exit signs.
    static engine::Bounds LevelBounds(const LevelWorld& world);
    /// Where the exit sign of a track end stands, facing out along the track; false when the end has no
    /// exit.
    static bool ExitSignPlace(const Track& track, bool rightEnd, engine::Vector3& position);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    bool levelShown() const { return world_.IsAlive(); }
    /// The carriages it keeps painted: each once, however many trains it has served.
    std::size_t paintedCarriageCount() const { return carriages_.size(); }

  private:
    // Each train with the sign it shows and that sign's plate once made, so the frame need not search.
    struct ShownTrain {
        engine::Ref<Train> train;
        engine::ObjectId sign;
        engine::Ref<engine::GameObject> plate;
    };
    // Each exit sign with its warning light.
    struct ShownSign {
        engine::Ref<TrackLollipop> sign;
        engine::Ref<engine::GameObject> light;
    };

    void ShowLevel(LevelWorld& world);
    void DressTrack(Track& track);
    void DressExitSign(TrackLollipop& sign);
    void LightExitSign(ShownSign& shown);
    void DressConnection(TrackConnection& connection);
    void DressTrain(Train& train);
    void DressMarker(engine::Transform& marker, const Destination& destination, bool breadcrumb);
    void PaintCarriage(Carriage& carriage);
    void PlaceTrainSign(ShownTrain& shown);
    /// Shows or hides the outline of every carriage of the train (made on first need).
    void OutlineHeldTrain(Train& train, bool held);

    engine::Ref<LevelWorld> world_;
    // By object id (index and generation in one key).
    std::unordered_set<std::uint64_t> dressedTracks_;
    std::unordered_set<std::uint64_t> dressedConnections_;
    std::unordered_map<std::uint64_t, engine::Color> carriageColours_;
    std::vector<engine::Ref<Carriage>> carriages_;
    std::vector<ShownTrain> trains_;
    std::vector<ShownSign> signs_;
    // The train signs' plates: one mesh per destination colour and one material, shared by every sign, so
    // a train spawning builds no geometry for its sign.
    std::shared_ptr<engine::Material> plateMaterial_;
    std::vector<std::pair<engine::Color, std::shared_ptr<engine::Mesh>>> plateMeshes_;
    std::shared_ptr<engine::Material> connectionMaterial_;
    std::shared_ptr<engine::Material> outlineMaterial_;
    ColorCurve outlinePulse_;                         // the held outline's glow over one pulse
    std::shared_ptr<engine::Material> bodyMaterial_;  // the carriages' draw order when not outlined
    engine::SubscriptionSet events_;
    float clock_ = 0.0f;
    bool forcedNight_ = false;  // the round forced the night hour
};

}  // namespace sy
