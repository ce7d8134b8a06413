#pragma once
// Track: one of the fixed tracks of a round's level. A component on a scene object of the level's world
// that carries a spline (the centre line) and a spline mesh (the drawn rails); trains enter through one of
// its two gates, run along it and leave through the other gate or over a connection laid by the player.
//
// Positions along a track are normalised spline parameters 0..1 from its left end; Heading Right runs
// towards 1, Left towards 0. World lengths are parameter differences times the spline length.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/heading.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "track/gates/track_gate.h"
#include "track/track_section_modifier.h"

namespace engine {
class Material;
class Mesh;
class Prefab;
class Spline;
class SplineMesh;
}  // namespace engine

namespace sy {

class TrackConnection;

class LevelWorld;

class Track : public engine::Behaviour {
  public:
    enum class EndCap : int { Start = 0, End = 1 };

    /// A fixed obstacle on the track.
    struct Blockage {
        /// Direction None blocks both headings; otherwise it stops trains heading the opposite way.
        bool BlocksHeading(Heading h) const {
            return direction == OptionalHeading::None || static_cast<int>(direction) != static_cast<int>(h);
        }

        float position = 0.5f;  // normalised
        float radius = 10.0f;   // world units
        OptionalHeading direction = OptionalHeading::None;
    };

    Track() {
        leftGate.track = this;
        rightGate.track = this;
    }
    /// A copy has the same authored data, and is linked and set up anew on its own object.
    Track(const Track& other);
    Track& operator=(const Track&) = delete;

    // Set-up before the first frame: links the gates, fills empty exit lists, takes the spline and mesh
    // of its own object, inverts exit weights when the level asks. Runs once; calling it again does nothing.
    void Start() override { SetUp(); }
    void SetUp();
    bool isSetUp() const { return setUp_; }

    // Lengths.
    float FullLength() const;
    float inverseLength() const;
    float arrowMeshSize() const { return meshSize * 1.25f; }

    // Gates by heading: a train heading Right enters at the left gate and leaves at the right gate.
    TrackGate& GetEntranceGate(Heading h) { return h == Heading::Right ? leftGate : rightGate; }
    const TrackGate& GetEntranceGate(Heading h) const { return h == Heading::Right ? leftGate : rightGate; }
    TrackGate& GetExitGate(Heading h) { return h == Heading::Right ? rightGate : leftGate; }
    const TrackGate& GetExitGate(Heading h) const { return h == Heading::Right ? rightGate : leftGate; }
    std::pair<TrackGate*, TrackGate*> entrances() { return {&leftGate, &rightGate}; }
    std::pair<TrackGate*, TrackGate*> exits() { return {&leftGate, &rightGate}; }
    engine::Vector3 GetEntryPos(Heading h) const { return GetEntranceGate(h).Position(); }
    engine::Vector3 GetExitPos(Heading h) const { return GetExitGate(h).Position(); }
    /// The position with its height replaced by the height the track had at set-up.
    engine::Vector3 GetPosWithInitialHeight(engine::Vector3 pos) const;

    /// A closed spline whose gates sit at its very ends.
    bool IsLoopedTrack() const;
    /// World distance travelled from one parameter to another in a heading (wrapping on a looped track).
    float CalculateDistanceOnTrack(float fromParam, float toParam, Heading heading) const;
    /// Shortest world distance between two parameters (either way round on a looped track).
    float CalculateDistanceOnTrack(float fromParam, float toParam) const;
    float CalculateDistanceBetweenGates(Heading heading) const;
    bool IsValidExits() const;
    bool ValidateExitLabels() const;

    /// Whether a move of `realDistance` world units from `position` in `heading` runs into a gate that
    /// allows no exit or into a blockage; `blockPosition` is then where the train must stop.
    bool IsBlocked(float position, Heading heading, float realDistance, float& blockPosition) const;

    // Section modifiers.
    float SpeedModifier(float p, Heading direction) const;
    bool TrackSectionContainsType(float p, SectionModifierType type) const;
    bool CanStopAtPositionOnTrack(float p, Heading direction) const;
    /// A connection may end here.
    bool IsConnectableTo(float p) const;
    /// A connection may start here.
    bool IsConnectableFrom(float p) const;
    static bool SectionContainPoint(float A, float B, Heading h, float point, float radius);

    /// Links both gates to this track and rebuilds both exit lists, whatever they held.
    void FixExits();
    /// The average of the spline's nodes on a looped track, else zero.
    engine::Vector3 CentreOfLoopedTrack() const;

    // Counted selection highlight (swaps the renderer's material while selected).
    void HighlightTrack(Heading heading);
    void UnhighlightTrack();
    /// Asks the direction highlight on this track's object, when there is one, to show or drop the arrows
    /// of a connection arriving here.
    void HighlightDirection(TrackConnection& connection);
    void UnhighlightDirection(TrackConnection& connection);
    int highlightCount() const { return highlightCount_; }

    // Drawn span of the rails.
    float VisibleLeftLimit() const;
    float VisibleRightLimit() const;
    void UpdateSplineAndMesh();
    float GetTrackLeftVisibleExtent() const;
    float GetTrackRightVisibleExtent() const;

    // Counted hiding of a rail end cap (a connection joining at a gate hides the cap there).
    EndCap GetCapForPoint(float d) const;
    void HideEndCap(EndCap cap);
    void ShowEndCap(EndCap cap);
    int startCapHideCount() const { return startCapHideCount_; }
    int endCapHideCount() const { return endCapHideCount_; }

    /// "[Track {name} z:{world z}]".
    std::string ToString() const;

    // Filling and weighting the gates' exits.
    /// Rebuilds the gate's exits for trains entering with `heading`, from every track of the level in
    /// level order.
    static void FixExits(TrackGate& gate, Heading heading);
    /// Weight of track B as the exit of a train entering track A: by their distance in level order.
    static int GetDefaultWeight(const Track& A, const Track& B);
    /// Turns the weights upside down (1 4 3 2 1 becomes 4 1 2 3 4).
    static void InverseExitWeighting(TrackGate& gate);

    /// The track sits on a scene object (it was added to one, not made on its own).
    bool IsAttached() const { return gameObject_ != nullptr; }
    /// The level world this track belongs to (the one above it, else the scene's), or nullptr.
    LevelWorld* world() const;

    // Authored.
    engine::Ref<engine::Spline> spline;          // the spline on the same object, taken at set-up
    engine::Ref<engine::SplineMesh> splineMesh;  // the spline mesh on the same object, taken at set-up
    TrackGate leftGate;
    TrackGate rightGate;
    float extraTrackLengthAtExit = 40.0f;
    float visibleLength = 480.0f;
    engine::Color colour = engine::Color::White();
    float meshSize = 32.0f;
    std::shared_ptr<engine::Material> normalMat;
    std::shared_ptr<engine::Material> leftHeadingHighlightMat;
    std::shared_ptr<engine::Material> rightHeadingHighlightMat;
    std::shared_ptr<engine::Prefab> highlightPrefab;
    OptionalHeading oneWayTrack = OptionalHeading::None;
    bool useExtendedTrackLength = false;  // set by the level world for the screen it runs on
    std::vector<Blockage> blockages;
    std::vector<TrackSectionModifier> trackSections;
    std::shared_ptr<const engine::Mesh> startCapMesh;
    std::shared_ptr<const engine::Mesh> endCapMesh;
    engine::Vector3 initialPosition{0.0f};

    /// `spline`, or before set-up the spline on the same object (nullptr when there is none).
    engine::Spline* GetSplineOrNull() const;

  private:
    bool setUp_ = false;
    int highlightCount_ = 0;
    int startCapHideCount_ = 0;
    int endCapHideCount_ = 0;
};

}  // namespace sy
