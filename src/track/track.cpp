/*
 * Runs one track: its set-up, distance and blocking queries, exit lists, highlighting and drawn
 * rail span. SetUp() links the gates, fills missing exits and records the material, cap meshes and
 * position that the highlight and cap methods later restore, so it has to run before them. Queries
 * work in spline parameters and use the spline's length or its inverse to change to and from world
 * units. Highlights and hidden caps are counted, so each request needs its matching release.
 * Changes to the caps go through UpdateSplineAndMesh(), which recalculates the drawn range.
 */
#include "track/track.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/render/drawing/renderer.h"
#include "engine/spline/spline.h"
#include "engine/spline/spline_mesh.h"
#include "track/connections/track_connection.h"
#include "track/track_direction_highlight.h"
#include "track/world/level_world.h"

namespace sy {
namespace {

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

}  // namespace

// The spline, spline mesh, cap meshes, initial position, set-up flag and counters are left at
// their defaults, so the copy takes its own in SetUp() and starts with no highlight or hidden cap.
Track::Track(const Track& other)
    : engine::Behaviour(other),
      leftGate(other.leftGate),
      rightGate(other.rightGate),
      extraTrackLengthAtExit(other.extraTrackLengthAtExit),
      visibleLength(other.visibleLength),
      colour(other.colour),
      meshSize(other.meshSize),
      normalMat(other.normalMat),
      leftHeadingHighlightMat(other.leftHeadingHighlightMat),
      rightHeadingHighlightMat(other.rightHeadingHighlightMat),
      highlightPrefab(other.highlightPrefab),
      oneWayTrack(other.oneWayTrack),
      useExtendedTrackLength(other.useExtendedTrackLength),
      blockages(other.blockages),
      trackSections(other.trackSections) {
    // The gates must name the new track: FixExits reads the owner through gate.track and would
    // otherwise work from whatever the copied gate refers to.
    leftGate.track = this;
    rightGate.track = this;
}

// The fallback lets length and loop queries work on a track that has not been set up yet, which
// FixExits relies on when it visits the level's other tracks.
engine::Spline* Track::GetSplineOrNull() const {
    if (spline) return spline.Get();
    return gameObject_ ? gameObject().GetComponent<engine::Spline>() : nullptr;
}

void Track::SetUp() {
    if (setUp_) return;
    setUp_ = true;

    auto* renderer = GetComponent<engine::Renderer>();
    // An authored material wins. Otherwise the renderer's current one is kept, which has to happen
    // before a highlight replaces it.
    if (!normalMat && renderer) normalMat = renderer->sharedMaterial();

    leftGate.track = this;
    rightGate.track = this;
    // Only empty lists are filled, so authored exits survive. Trains enter the left gate heading
    // Right, hence the heading passed for each gate.
    if (leftGate.allowEntrances && leftGate.potentialExits.empty()) FixExits(leftGate, Heading::Right);
    if (rightGate.allowEntrances && rightGate.potentialExits.empty()) FixExits(rightGate, Heading::Left);

    spline = GetComponent<engine::Spline>();
    splineMesh = GetComponent<engine::SplineMesh>();
    if (splineMesh) {
        // Kept because HideEndCap clears the cap on the spline mesh itself, and ShowEndCap needs
        // something to put back.
        startCapMesh = splineMesh->startCapMesh();
        endCapMesh = splineMesh->endCapMesh();
    }

    // Must follow the filling of the exits above, so that default weights are inverted as well as
    // authored ones.
    if (const LevelWorld* w = world(); w && w->invertTrackExitWeighting) {
        InverseExitWeighting(leftGate);
        InverseExitWeighting(rightGate);
    }
    initialPosition = transform().localPosition;
}

LevelWorld* Track::world() const {
    if (!gameObject_) return nullptr;
    if (auto* w = gameObject().GetComponentInParent<LevelWorld>()) return w;
    return engine::FindObjectOfType<LevelWorld>();
}

// Without a spline both this and inverseLength() return 0, so world offsets become zero parameter
// offsets instead of a division by zero.
float Track::FullLength() const {
    const engine::Spline* s = GetSplineOrNull();
    return s ? s->Length() : 0.0f;
}

float Track::inverseLength() const {
    const engine::Spline* s = GetSplineOrNull();
    return s ? s->InverseLength() : 0.0f;
}

engine::Vector3 Track::GetPosWithInitialHeight(engine::Vector3 pos) const {
    pos.y = initialPosition.y;
    return pos;
}

// The small tolerances allow for rounding in the gate positions. A closed spline with a gate set
// further in does not count as looped.
bool Track::IsLoopedTrack() const {
    const engine::Spline* s = GetSplineOrNull();
    return s && s->closed() && leftGate.distanceOnTrack() <= 0.00001f &&
           rightGate.distanceOnTrack() >= 0.999999f;
}

// On a looped track heading Right, going from 0.9 to 0.2 gives -0.7, which wraps to 0.3 of the
// length. On other tracks the result stays negative when the target lies behind the train.
float Track::CalculateDistanceOnTrack(float fromParam, float toParam, Heading heading) const {
    float d = (toParam - fromParam) * HeadingUtils::GetValue(heading);
    if (d < 0.0f && IsLoopedTrack()) d += 1.0f;
    return d * FullLength();
}

float Track::CalculateDistanceOnTrack(float fromParam, float toParam) const {
    float d = std::abs(toParam - fromParam);
    // From 0.1 to 0.9 is 0.8 one way but 0.2 across the seam, so 0.2 is used.
    if (IsLoopedTrack()) d = std::min(d, 1.0f - d);
    return d * FullLength();
}

float Track::CalculateDistanceBetweenGates(Heading heading) const {
    return CalculateDistanceOnTrack(GetEntranceGate(heading).distanceOnTrack(),
                                    GetExitGate(heading).distanceOnTrack(), heading);
}

// Looped tracks pass at once because FixExits leaves their exit lists alone.
bool Track::IsValidExits() const {
    if (IsLoopedTrack()) return true;
    for (const TrackGate* g : {&leftGate, &rightGate}) {
        if (g->allowEntrances && g->potentialExits.empty()) return false;
    }
    return true;
}

bool Track::ValidateExitLabels() const {
    if (IsLoopedTrack()) return true;
    for (const TrackGate* g : {&leftGate, &rightGate}) {
        if (g->allowExit && !g->destination.IsValid()) return false;
    }
    return true;
}

// `blockPosition` is written only when the result is true; callers must not read it otherwise.
bool Track::IsBlocked(float position, Heading heading, float realDistance, float& blockPosition) const {
    const float sign = HeadingUtils::GetValue(heading);
    const float target = position + inverseLength() * sign * realDistance;

    const engine::Spline* s = GetSplineOrNull();
    const TrackGate& exit = GetExitGate(heading);
    // Multiplying by the sign makes one comparison serve both headings: with the exit at 0.05,
    // heading Left to 0.03 gives -0.02 * -1 = 0.02, which is past the gate. Closed splines skip
    // the test.
    if (!(s && s->closed()) && !exit.allowExit && (target - exit.distanceOnTrack()) * sign > 0.0f) {
        blockPosition = exit.distanceOnTrack();
        return true;
    }

    const float lo = std::min(position, target);
    const float hi = std::max(position, target);
    const float inv = inverseLength();
    for (const Blockage& b : blockages) {
        if (!b.BlocksHeading(heading)) continue;
        const float r = b.radius * inv;
        // A blockage counts only while the train has not passed its centre, and from its near edge
        // on. With centre 0.5 and r 0.01, heading Right is blocked if the move starts below 0.5
        // and ends beyond 0.49; the stop is then at 0.49, or 0.51 heading Left.
        const bool blocks = heading == Heading::Right ? (lo < b.position && b.position - r < hi)
                                                      : (hi > b.position && lo < b.position + r);
        if (blocks) {
            blockPosition = b.position - r * sign;
            return true;
        }
    }
    return false;
}

// Overlapping sections multiply, so two factors of 0.5 give 0.25; outside all sections the result
// is 1.
float Track::SpeedModifier(float p, Heading direction) const {
    float m = 1.0f;
    for (const TrackSectionModifier& s : trackSections) {
        if (s.Contains(p)) m *= s.GetSpeedModifier(direction);
    }
    return m;
}

bool Track::TrackSectionContainsType(float p, SectionModifierType type) const {
    return std::any_of(trackSections.begin(), trackSections.end(),
                       [&](const TrackSectionModifier& s) { return s.type == type && s.Contains(p); });
}

bool Track::CanStopAtPositionOnTrack(float p, Heading /*direction*/) const {
    return !TrackSectionContainsType(p, SectionModifierType::NO_STOPPING);
}

// NO_CONNECTION forbids both directions, while the IN and OUT types each forbid one.
bool Track::IsConnectableTo(float p) const {
    return !TrackSectionContainsType(p, SectionModifierType::NO_CONNECTION) &&
           !TrackSectionContainsType(p, SectionModifierType::NO_CONNECTION_IN);
}

bool Track::IsConnectableFrom(float p) const {
    return !TrackSectionContainsType(p, SectionModifierType::NO_CONNECTION) &&
           !TrackSectionContainsType(p, SectionModifierType::NO_CONNECTION_OUT);
}

// The same one-sided test as in IsBlocked, with A as the lower and B as the upper end of the move.
// The radius must already be in the same unit as the point, as nothing is converted here.
bool Track::SectionContainPoint(float A, float B, Heading h, float point, float radius) {
    if (h == Heading::Left) return B > point && A < point + radius;
    return A < point && point - radius < B;
}

void Track::FixExits() {
    leftGate.track = this;
    rightGate.track = this;
    FixExits(leftGate, Heading::Right);
    FixExits(rightGate, Heading::Left);
}

engine::Vector3 Track::CentreOfLoopedTrack() const {
    const engine::Spline* s = GetSplineOrNull();
    // The node count is checked because it is the divisor below.
    if (!s || !IsLoopedTrack() || s->NodeCount() == 0) return engine::Vector3(0.0f);
    engine::Vector3 sum(0.0f);
    // Nodes are stored in the spline's own space, so each is moved to world space before
    // averaging.
    for (const engine::Vector3& n : s->nodes())
        sum += s->transform().TransformPoint(n);
    return sum / static_cast<float>(s->NodeCount());
}

// Only the first highlight picks the material; a later one with another heading just raises the
// count. The count rises even without a renderer or material, so that releases still match.
void Track::HighlightTrack(Heading heading) {
    if (highlightCount_ == 0) {
        const auto& mat = heading == Heading::Left ? leftHeadingHighlightMat : rightHeadingHighlightMat;
        if (auto* renderer = GetComponent<engine::Renderer>(); renderer && mat)
            renderer->SetSharedMaterial(mat);
    }
    ++highlightCount_;
}

void Track::HighlightDirection(TrackConnection& connection) {
    if (!IsAttached()) return;
    // The highlight is an interface, so it is found by casting each component; all components that
    // implement it are told.
    for (engine::Component* c : gameObject().GetComponents<engine::Component>())
        if (auto* h = dynamic_cast<ITrackDirectionHighlight*>(c))
            h->HighlightTrackDirection(connection, connection.to().trackDistance);
}

void Track::UnhighlightDirection(TrackConnection& connection) {
    if (!IsAttached()) return;
    for (engine::Component* c : gameObject().GetComponents<engine::Component>())
        if (auto* h = dynamic_cast<ITrackDirectionHighlight*>(c)) h->UnhighlightTrackDirection(connection);
}

void Track::UnhighlightTrack() {
    if (highlightCount_ <= 0) {
        engine::Log::Warning("UnhighlightTrack on {0} without a highlight; ignored", ToString());
        return;
    }
    if (--highlightCount_ == 0) {
        if (auto* renderer = GetComponent<engine::Renderer>(); renderer && normalMat) {
            renderer->SetSharedMaterial(normalMat);
        }
        // Any shift made while highlighted is undone along with the material. The position comes
        // from SetUp().
        transform().localPosition = initialPosition;
    }
}

// With length 1000, the extended gate at 0.1, 40 extra units and a 32-unit cap, the limit is 0.1 -
// 0.04 - 0.032 = 0.028. The cap is read from the spline mesh as it is now, so hiding it shortens
// the rail by one mesh size.
float Track::VisibleLeftLimit() const {
    const float inv = inverseLength();
    const float exitExtra = leftGate.allowExit ? extraTrackLengthAtExit * inv : 0.0f;
    const float cap = splineMesh && splineMesh->startCapMesh() ? meshSize * inv : 0.0f;
    return Clamp01(leftGate.extendedDistanceOnTrack() - exitExtra - cap);
}

float Track::VisibleRightLimit() const {
    const float inv = inverseLength();
    const float exitExtra = rightGate.allowExit ? extraTrackLengthAtExit * inv : 0.0f;
    const float cap = splineMesh && splineMesh->endCapMesh() ? meshSize * inv : 0.0f;
    return Clamp01(rightGate.extendedDistanceOnTrack() + exitExtra + cap);
}

void Track::UpdateSplineAndMesh() {
    if (!splineMesh) splineMesh = GetComponent<engine::SplineMesh>();
    const float left = VisibleLeftLimit();
    const float right = VisibleRightLimit();
    // The clamp makes the length 0 if the limits have crossed, instead of negative.
    visibleLength = Clamp01(right - left) * FullLength();
    if (splineMesh) {
        splineMesh->SetSegmentRange(left, right);
        // Rounds to the nearest whole piece, so 500 units of 32-unit pieces (15.6) become 16
        // slightly squeezed ones. A mesh size of 0 would divide by zero and gets one segment, and
        // the count never drops below one.
        const int segments = meshSize > 0.0f ? static_cast<int>(std::lround(visibleLength / meshSize)) : 1;
        splineMesh->SetSegmentCount(std::max(1, segments));
    }
    if (engine::Spline* s = GetSplineOrNull()) s->Recompute();
}

// Unlike VisibleLeftLimit this starts from the plain gate position, leaves out the cap and is not
// clamped, so it can fall below 0: a gate at 0.02 with 0.04 extra gives -0.02.
float Track::GetTrackLeftVisibleExtent() const {
    return leftGate.distanceOnTrack() -
           (leftGate.allowExit ? extraTrackLengthAtExit * inverseLength() : 0.0f);
}

float Track::GetTrackRightVisibleExtent() const {
    return rightGate.distanceOnTrack() +
           (rightGate.allowExit ? extraTrackLengthAtExit * inverseLength() : 0.0f);
}

Track::EndCap Track::GetCapForPoint(float d) const {
    // The cap nearer to d: the end cap from half way between the two gates on.
    return d >= (leftGate.distanceOnTrack() + rightGate.distanceOnTrack()) * 0.5f ? EndCap::End
                                                                                  : EndCap::Start;
}

// Only the first request removes the mesh. Two connections joining at one gate count 2, and the
// cap returns after both have called ShowEndCap.
void Track::HideEndCap(EndCap cap) {
    int& count = cap == EndCap::Start ? startCapHideCount_ : endCapHideCount_;
    if (count == 0 && splineMesh) {
        if (cap == EndCap::Start) {
            splineMesh->SetStartCapMesh(nullptr);
        } else {
            splineMesh->SetEndCapMesh(nullptr);
        }
        // The limits depend on whether a cap is present, so the range is recalculated after the
        // mesh has changed.
        UpdateSplineAndMesh();
    }
    ++count;
}

void Track::ShowEndCap(EndCap cap) {
    int& count = cap == EndCap::Start ? startCapHideCount_ : endCapHideCount_;
    if (count <= 0) {
        engine::Log::Warning("ShowEndCap on {0} without a hidden cap; ignored", ToString());
        return;
    }
    if (--count == 0 && splineMesh) {
        if (cap == EndCap::Start) {
            splineMesh->SetStartCapMesh(startCapMesh);
        } else {
            splineMesh->SetEndCapMesh(endCapMesh);
        }
        UpdateSplineAndMesh();
    }
}

std::string Track::ToString() const {
    if (!gameObject_) return "[Track  z:0]";
    return fmt::format("[Track {0} z:{1}]", gameObject().name, transform().position().z);
}

void Track::FixExits(TrackGate& gate, Heading heading) {
    Track* own = gate.track.Get();
    if (!own) {
        engine::Log::Error("FixExits on a gate without a track; its exits are left as they are");
        return;
    }
    // Returns before the clear, so a looped track keeps the exits it has.
    if (own->IsLoopedTrack()) return;
    gate.potentialExits.clear();
    // The list has been cleared by now, so a gate that allows no entrances ends up with none.
    if (!gate.allowEntrances) return;

    const LevelWorld* w = own->world();
    // Without a level world the track is its own only candidate.
    const std::vector<Track*> tracks = w ? w->Tracks() : std::vector<Track*>{own};
    for (Track* t : tracks) {
        const TrackGate& exit = t->GetExitGate(heading);
        if (exit.allowExit && !t->IsLoopedTrack()) {
            // The track itself is included, and tracks five or more places away are added with
            // weight 0. For the second of six tracks, all open, the weights are 4 1 4 3 2 1.
            gate.potentialExits.emplace_back(exit.destination, GetDefaultWeight(*own, *t));
        }
    }
}

// The table is indexed by the difference in level order: 1 for the same track, 4 for a neighbour,
// then falling. A track with no index gets 0, and without a world only A paired with itself gets a
// weight.
int Track::GetDefaultWeight(const Track& A, const Track& B) {
    static constexpr int WEIGHTS[] = {1, 4, 3, 2, 1};
    int ia = -1;
    int ib = -1;
    if (const LevelWorld* w = A.world()) {
        ia = w->IndexOf(A);
        ib = w->IndexOf(B);
    } else if (&A == &B) {
        ia = ib = 0;
    }
    if (ia < 0 || ib < 0) return 0;
    const int d = std::abs(ia - ib);
    return d < 5 ? WEIGHTS[d] : 0;
}

void Track::InverseExitWeighting(TrackGate& gate) {
    if (gate.potentialExits.empty()) return;
    int max = gate.potentialExits.front().Second();
    int min = max;
    for (const auto& e : gate.potentialExits) {
        max = std::max(max, e.Second());
        min = std::min(min, e.Second());
    }
    // For weights of zero or more this equals max + min - weight, so 4 1 4 3 2 becomes 1 4 1 2 3.
    // The extremes swap and the range stays the same, so a second call brings the old weights
    // back.
    for (auto& e : gate.potentialExits)
        e = TrackGate::ExitWeight(e.First(), std::abs(e.Second() - max - min));
}

}  // namespace sy
