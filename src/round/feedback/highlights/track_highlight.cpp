/*
 * Draws arrow strips along a track, one per heading, to show where proposed connections would send
 * a train. Each strip covers a span of the spline parameter from 0 to 1, and each heading keeps a
 * list of connections with their arrival points, from which the span is worked out.
 * HighlightTrackDirection and UnhighlightTrackDirection edit those lists and redraw through
 * UpdateStrip, which also remembers the span it replaces. When a connection is finalized, that
 * remembered span is drawn again and flashed to show whether the train suits the exit.
 */
#include "round/feedback/highlights/track_highlight.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/drawing/renderer.h"
#include "engine/spline/spline.h"
#include "engine/spline/spline_mesh.h"
#include "track/connections/track_connection.h"
#include "track/gates/track_gate.h"
#include "track/track.h"
#include "track/track_colours.h"
#include "trains/control/train_controller.h"
#include "trains/train.h"
#include "trains/trains_round.h"

namespace sy {

SY_REGISTER_COMPONENT(TrackHighlight);

namespace {

using Map = std::vector<std::pair<engine::ObjectId, float>>;

// One entry per connection: highlighting the same connection again moves its arrival point instead
// of adding a second one, so a single Remove is enough to clear it.
void Put(Map& map, engine::ObjectId id, float d) {
    for (auto& e : map)
        if (e.first == id) {
            e.second = d;
            return;
        }
    map.emplace_back(id, d);
}

void Remove(Map& map, engine::ObjectId id) {
    map.erase(std::remove_if(map.begin(), map.end(), [&](const auto& e) { return e.first == id; }),
              map.end());
}

}  // namespace

std::shared_ptr<engine::Mesh> TrackHighlight::ArrowSegment() {
    // Built on first use and shared by every strip, so it must not be altered for one track.
    static const std::shared_ptr<engine::Mesh> mesh = [] {
        // A flat chevron pointing along +Z, lifted just above the rails.
        engine::MeshData m;
        constexpr float kY = 1.6f, kHalfWidth = 4.2f, kThick = 0.22f, kTip = 0.75f;
        const engine::Color white = engine::Color::White();
        auto quad = [&](engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector3 d) {
            const auto base = static_cast<std::uint32_t>(m.positions.size());
            for (const engine::Vector3& p : {a, b, c, d}) {
                m.positions.push_back(p);
                m.normals.emplace_back(0.0f, 1.0f, 0.0f);
                m.colors.push_back(white);
            }
            // Each quad is indexed in both windings, so the arrows show from either side whatever
            // the culling.
            for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u, 0u, 2u, 1u, 0u, 3u, 2u})
                m.indices.push_back(base + i);
        };
        const float z0 = 0.15f;
        // The two arms run from z 0.15 at the outer edges to 0.75 at the centre line. With the
        // 0.22 thickness the tip reaches 0.97.
        quad({-kHalfWidth, kY, z0}, {-kHalfWidth, kY, z0 + kThick}, {0.0f, kY, kTip + kThick},
             {0.0f, kY, kTip});
        quad({0.0f, kY, kTip}, {0.0f, kY, kTip + kThick}, {kHalfWidth, kY, z0 + kThick},
             {kHalfWidth, kY, z0});
        return std::make_shared<engine::Mesh>(std::move(m), "ArrowSegment");
    }();
    return mesh;
}

void TrackHighlight::Initialize(Track* track, std::shared_ptr<const TrackColours> colours) {
    // A null track keeps the parent already set; failing that, the Track on this object is used.
    if (track) parentTrack = track;
    if (!parentTrack.IsAlive()) parentTrack = GetComponent<Track>();
    // Has to be set before the strips are made, since CreateStrip picks their material from it.
    // Strips that are still alive are kept, with the material they have.
    trackColours = std::move(colours);
    if (!highlightLeftObject.IsAlive()) highlightLeftObject = CreateStrip(Heading::Left);
    if (!highlightRightObject.IsAlive()) highlightRightObject = CreateStrip(Heading::Right);
    // Both strips start with an empty span at their own end of the track, 0 for left and 1 for
    // right, so neither is drawn yet.
    UpdateStrip(Heading::Left, 0.0f, 0.0f);
    UpdateStrip(Heading::Right, 1.0f, 1.0f);
}

engine::SplineMesh* TrackHighlight::CreateStrip(Heading heading) {
    Track* track = parentTrack.Get();
    engine::Spline* spline = track ? track->GetSplineOrNull() : nullptr;
    // Without a spline there is nothing to lay arrows along. The strip stays null, and UpdateStrip
    // and Flash skip it.
    if (!track || !spline) return nullptr;
    engine::GameObject& go =
        engine::GameObject::Create(heading == Heading::Left ? LEFT_STRIP : RIGHT_STRIP, &track->transform());
    go.transform().localPosition = engine::Vector3(0.0f);
    auto& mesh = go.AddComponent<engine::SplineMesh>();
    mesh.SetSpline(spline);
    mesh.SetSegmentMesh(ArrowSegment());
    go.AddComponent<engine::MeshFilter>().SetMesh(mesh.mesh());
    std::shared_ptr<engine::Material> material =
        trackColours ? trackColours->GetMaterialForObject(TrackColours::Model::TrackArrowsHighlight,
                                                          track->GetExitGate(heading).destination)
                     : nullptr;
    // Each strip flashes on its own, so it holds its own copy of the shared material. An end that lets no
    // train out has no destination and so no entry in the table: its arrows are plain white.
    if (material) {
        material = std::make_shared<engine::Material>(*material);
    } else {
        material = std::make_shared<engine::Material>();
        material->SetColor(engine::Color::White());
    }
    go.AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::move(material));
    return &mesh;
}

// The pair is the strip's start and end in drawing order, so for the left strip the higher
// parameter comes first.
std::pair<float, float> TrackHighlight::StripSpan(Heading heading) const {
    const engine::SplineMesh* m =
        (heading == Heading::Left ? highlightLeftObject : highlightRightObject).Get();
    return m ? std::pair{m->segmentStart(), m->segmentEnd()} : std::pair{0.0f, 0.0f};
}

// Redraws one strip over a span and stores the span it had before. That memory is a single pair
// shared by both headings, overwritten by each call that gets past the null checks.
void TrackHighlight::UpdateStrip(Heading heading, float lower, float upper) {
    engine::SplineMesh* m = (heading == Heading::Left ? highlightLeftObject : highlightRightObject).Get();
    Track* track = parentTrack.Get();
    if (!m || !track) return;
    const float span = std::clamp(std::abs(upper - lower), 0.0f, 1.0f);
    const float size = track->arrowMeshSize();
    // Keeps arrows near their natural size by fitting a whole number of them: half of a track 90
    // long with arrows of size 4 gives 11.25, so 11. A size of zero or less gives one segment and
    // avoids the division.
    const int segments = size > 0.0f ? static_cast<int>(std::lround(span * track->FullLength() / size)) : 1;
    m->SetSegmentCount(std::max(1, segments));
    // The old range must be read before SetSegmentRange replaces it. It is stored as lower and
    // upper whatever the drawing direction, so HandleFinalizedConnection can pass it straight
    // back.
    if (heading == Heading::Left) {
        // This strip runs from the higher parameter down to the lower, so its arrows point left.
        prevLowerDistance = m->segmentEnd();
        prevUpperDistance = m->segmentStart();
        m->SetSegmentRange(upper, lower);
    } else {
        prevLowerDistance = m->segmentStart();
        prevUpperDistance = m->segmentEnd();
        m->SetSegmentRange(lower, upper);
    }
    // An empty span draws nothing.
    if (auto* r = m->GetComponent<engine::Renderer>()) r->SetEnabled(span > 0.0f);
    m->Rebuild();
}

// Picks the point that gives the longest strip, so that it covers every listed connection. For
// arrivals at 0.3 and 0.6 the right strip starts at 0.3 and the left one reaches up to 0.6. An
// empty list gives the fallback.
float TrackHighlight::BestArrivalPoint(const Map& map, Heading heading, float fallback) {
    if (map.empty()) return fallback;
    float best = map.front().second;
    for (const auto& e : map)
        best = heading == Heading::Right ? std::min(best, e.second) : std::max(best, e.second);
    return best;
}

// Returns the strip's flash component, adding one only when create is true. Highlighting passes
// false, because a strip that has never flashed has nothing to reset.
TrackFlashingHighlight* TrackHighlight::Flash(Heading heading, bool create) {
    engine::Ref<TrackFlashingHighlight>& slot =
        heading == Heading::Left ? highlightLeftFlash : highlightRightFlash;
    if (TrackFlashingHighlight* f = slot.Get()) return f;
    if (!create) return nullptr;
    engine::SplineMesh* strip = (heading == Heading::Left ? highlightLeftObject : highlightRightObject).Get();
    if (!strip) return nullptr;
    auto* flash = strip->gameObject().GetComponentInChildren<TrackFlashingHighlight>(true);
    if (!flash) flash = &strip->gameObject().AddComponent<TrackFlashingHighlight>();
    auto* renderer = strip->GetComponent<engine::Renderer>();
    flash->SetRenderer(renderer);
    // The strip's own colour must be taken before Initialize, whose Reset writes the default
    // colour into the material; otherwise the arrows would lose their destination colour.
    if (renderer && renderer->sharedMaterial())
        flash->SetDefaultColor(renderer->sharedMaterial()->GetColor(flash->colorProperty));
    flash->Initialize();
    slot = *flash;
    return flash;
}

void TrackHighlight::HighlightTrackDirection(TrackConnection& connection, float d) {
    Track* track = parentTrack.Get();
    if (!track) return;
    const bool looped = track->IsLoopedTrack();
    if (connection.GetExitHeading() == Heading::Right) {
        Put(highlightsRight, connection.id(), d);
        // Reset comes before UpdateStrip: it ends a running flash and enables the renderer, and
        // UpdateStrip then has the last word and hides the strip if its span is empty.
        if (TrackFlashingHighlight* f = Flash(Heading::Right, false)) f->Reset();
        // On a loop the arrows fill the whole track wherever the connection arrives. The point is
        // still recorded, because UnhighlightTrackDirection needs to know whether other
        // connections remain.
        if (looped) {
            UpdateStrip(Heading::Right, 0.0f, 1.0f);
        } else {
            UpdateStrip(Heading::Right, BestArrivalPoint(highlightsRight, Heading::Right, RIGHT_EXTENT),
                        track->GetTrackRightVisibleExtent());
        }
    } else {
        Put(highlightsLeft, connection.id(), d);
        if (TrackFlashingHighlight* f = Flash(Heading::Left, false)) f->Reset();
        if (looped) {
            UpdateStrip(Heading::Left, 0.0f, 1.0f);
        } else {
            UpdateStrip(Heading::Left, track->GetTrackLeftVisibleExtent(),
                        BestArrivalPoint(highlightsLeft, Heading::Left, LEFT_EXTENT));
        }
    }
}

void TrackHighlight::UnhighlightTrackDirection(TrackConnection& connection) {
    Track* track = parentTrack.Get();
    if (!track) return;
    const bool looped = track->IsLoopedTrack();
    if (connection.GetExitHeading() == Heading::Left) {
        Remove(highlightsLeft, connection.id());
        // Shrinks the strip to the connections that are left: with left arrivals at 0.7 and 0.4,
        // removing the first leaves arrows from 0 to 0.4. A loop stays fully covered until its
        // last connection goes.
        const float upper = looped && !highlightsLeft.empty()
                                ? 1.0f
                                : BestArrivalPoint(highlightsLeft, Heading::Left, LEFT_EXTENT);
        UpdateStrip(Heading::Left, 0.0f, upper);
    } else {
        Remove(highlightsRight, connection.id());
        const float lower = looped && !highlightsRight.empty()
                                ? 0.0f
                                : BestArrivalPoint(highlightsRight, Heading::Right, RIGHT_EXTENT);
        UpdateStrip(Heading::Right, lower, 1.0f);
    }
}

// The order of the checks matters. A gate with flashTrackOnError off gets the calm flash even if
// it allows no exit; only after that do a closed exit or a destination mismatch choose the quick
// one. A connection that leads to no track also counts as correct.
TrackFlashingHighlight::FlashType TrackHighlight::ShouldFlashHighlight(const Train& train,
                                                                       const TrackConnection& connection) {
    const Track* to = connection.to().track.Get();
    if (!to) return TrackFlashingHighlight::FlashType::CorrectTrack;
    const TrackGate& gate = to->GetExitGate(connection.to().heading);
    if (!gate.flashTrackOnError) return TrackFlashingHighlight::FlashType::CorrectTrack;
    if (!gate.allowExit) return TrackFlashingHighlight::FlashType::IncorrectTrack;
    return gate.MatchesDestination(train.destination()) ? TrackFlashingHighlight::FlashType::CorrectTrack
                                                        : TrackFlashingHighlight::FlashType::IncorrectTrack;
}

void TrackHighlight::HandleFinalizedConnection(Train& train, TrackConnection& connection) {
    // The event is raised for connections on every track of the round, so those leading elsewhere
    // are dropped here.
    if (connection.to().track != parentTrack.Get()) return;
    const Heading heading = connection.to().heading;
    // While another connection still highlights this heading, its arrows are left as they are and
    // no flash is shown.
    if (!(heading == Heading::Left ? highlightsLeft : highlightsRight).empty()) return;
    TrackFlashingHighlight* flash = Flash(heading, true);
    // Relies on the last UpdateStrip having been the one that cleared this heading's highlight. If
    // the strip showed 0.4 to 1.0 before that, those values are the remembered pair, and the same
    // arrows come back for the flash.
    const float lower = prevLowerDistance, upper = prevUpperDistance;
    UpdateStrip(heading, lower, upper);
    // Nothing needs to clear the strip afterwards: the flash disables the renderer when it ends,
    // and the next highlight's Reset enables it again.
    if (flash) flash->Flash(ShouldFlashHighlight(train, connection));
}

void TrackHighlight::Start() {
    finalized_ = TrainsRound::Of(*this).trains.OnFinalizedTrackConnection.Subscribe(
        [this](Train& t, TrackConnection& c) { HandleFinalizedConnection(t, c); });
}

void TrackHighlight::OnDestroy() {
    // The handler captures this, so it must not outlive the component.
    finalized_.Reset();
}

}  // namespace sy
