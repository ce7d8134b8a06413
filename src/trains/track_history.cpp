/*
 * Holds a train's path as a row of sections, fixed tracks and the connections between them,
 * together with the index of the section the train is on and its position there. Positions are
 * fractions of a section's full length, while the distances callers pass in and get back are world
 * lengths. MoveForwards walks the path both ways and lengthens it on loops; AddConnection,
 * RemoveFutureConnections and PopConnection reshape it. Looking ahead or behind is done on a
 * pooled Iterator with its own copy, so the train itself stays put.
 */
#include "trains/track_history.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/log/log.h"
#include "engine/spline/spline.h"
#include "track/gates/track_gate.h"
#include "track/graph/connection_graph.h"
#include "track/track.h"

namespace sy {

namespace {

constexpr float DEFAULT_NODE_SPACING = 20.0f;  // a level without a graph

// Idle iterators; each keeps its history copy (and its storage) for the next borrower.
std::vector<std::unique_ptr<TrackHistory::Iterator>>& IdleIterators() {
    // The list is shared by all histories and has no lock, so iterators must be taken and given
    // back on one thread.
    static std::vector<std::unique_ptr<TrackHistory::Iterator>> idle;
    return idle;
}

// A train may stand before its entrance or run past its exit, beyond the spline's ends: there the point
// continues along the end's tangent instead of sticking to the end.
engine::Vector3 PointOn(const engine::Spline* spline, float t) {
    if (!spline) return engine::Vector3(0.0f);
    // On a closed spline the position wraps: 1.25 becomes 0.25 and -0.1 becomes 0.9.
    if (spline->closed()) return spline->GetPosition(t - std::floor(t));
    const float c = std::clamp(t, 0.0f, 1.0f);
    const engine::Vector3 p = spline->GetPosition(c);
    if (c == t) return p;
    engine::Vector3 tangent = spline->GetTangent(c);
    const float len = glm::length(tangent);
    if (len <= 0.0f) return p;
    // On an open spline of length 50, t = 1.1 lies 0.1 * 50 = 5 beyond the end, and t = -0.2 lies
    // 10 before the start, because t - c is then negative.
    return p + tangent / len * ((t - c) * spline->Length());
}

float WrapIfClosed(const engine::Spline* spline, float t) {
    if (spline && spline->closed()) return t - std::floor(t);
    return std::clamp(t, 0.0f, 1.0f);
}

}  // namespace

// This is the deleter of PooledIterator: instead of freeing the iterator it passes ownership to
// the idle list.
void TrackHistory::IteratorReturner::operator()(Iterator* it) const {
    if (it) IdleIterators().emplace_back(it);
}

// The path begins as one section from the entrance gate to the exit gate for the heading. A
// negative startingPosition places the train before the entrance: -10 on a track of length 100
// entered at 0 gives -0.1. Without a track the path stays empty, which is why the queries below
// test for that first.
TrackHistory::TrackHistory(Track* startingTrack, Heading heading, float startingPosition) {
    if (!startingTrack) {
        engine::Log::Error("TrackHistory made without a starting track; it stays empty");
        return;
    }
    const float from = startingTrack->GetEntranceGate(heading).distanceOnTrack();
    const float to = startingTrack->GetExitGate(heading).distanceOnTrack();
    trackSections.emplace_back(startingTrack, from, to);
    distanceOnCurrentSection = from;
    MoveForwards(startingPosition);
}

void TrackHistory::CopyHistory(const TrackHistory& other) {
    // Assigning a vector from its own range is not allowed, so copying onto itself must return
    // here.
    if (this == &other) return;
    // assign reuses the storage the vector already has, which spares allocations for pooled
    // iterators.
    trackSections.assign(other.trackSections.begin(), other.trackSections.end());
    currentSectionIndex = other.currentSectionIndex;
    distanceOnCurrentSection = other.distanceOnCurrentSection;
}

// Moves by a world distance, negative for backwards, and carries what is left over from section to
// section. Example: at 0.9 on a section from 0 to 1 of length 100, a move of 30 reaches 1.2; the
// overshoot 0.2 becomes d = 20, and on a next section of length 50 that starts at 0 the train ends
// at 0.4.
void TrackHistory::MoveForwards(float d) {
    if (trackSections.empty()) return;
    const float s = d >= 0.0f ? 1.0f : -1.0f;
    bool atEndOfPath = false;
    while (true) {
        const TrackSection& section = trackSections[currentSectionIndex];
        const float fullLength = section.FullLength();
        // Without this exit the division below would be by zero.
        if (fullLength <= 0.0f) break;  // a section without length cannot be travelled
        distanceOnCurrentSection += d / fullLength * section.direction();
        if (!section.IsPastSection(distanceOnCurrentSection, s)) break;
        const float overshoot = section.NormalisedDistanceOutsideSection(distanceOnCurrentSection, s);
        d = s * std::abs(overshoot) * fullLength;
        if (s > 0.0f) {
            if (currentSectionIndex + 1 >= static_cast<int>(trackSections.size())) {
                if (!section.isLoopingTrack()) {
                    atEndOfPath = true;
                    break;
                }
                // The clone is made before the vector grows. section may dangle after the push, so
                // it must not be read from here on.
                trackSections.push_back(section.CloneAsLoopedTrack());
                ++currentSectionIndex;
                // Trimming lowers currentSectionIndex along with the erased laps, so the start
                // position below is still read from the new lap.
                TrimPassedLaps();
            } else {
                ++currentSectionIndex;
            }
            // Only the section's start is set here; the remaining d is added in the next round of
            // the loop.
            distanceOnCurrentSection = trackSections[currentSectionIndex].from;
        } else {
            // Before the first section there is nothing to step back to, so the position stays
            // outside it. This is how a train stands before its entrance.
            if (currentSectionIndex == 0) break;
            --currentSectionIndex;
            distanceOnCurrentSection = trackSections[currentSectionIndex].to;
        }
    }
    if (atEndOfPath) {
        const TrackSection& last = trackSections.back();
        // On an exitable last section the position stays past the end, which HasExited relies on;
        // elsewhere the train is held at the end.
        if (!last.IsExitable()) distanceOnCurrentSection = last.to;
    }
}

void TrackHistory::TrimPassedLaps() {
    // A lap is dropped when the train has passed it and the next lap of the same loop too: the sections
    // right behind the train (where its carriages stand) stay, and so do connections and other tracks.
    for (int i = currentSectionIndex - LAPS_KEPT_BEHIND - 1; i >= 0; --i) {
        const TrackSection& lap = trackSections[static_cast<std::size_t>(i)];
        const TrackSection& next = trackSections[static_cast<std::size_t>(i) + 1];
        if (lap.trackConnection.IsSet() || !lap.isLoopingTrack() || next.trackConnection.IsSet() ||
            next.track != lap.track)
            continue;
        trackSections.erase(trackSections.begin() + i);
        // An erased lap lies behind the train, so its index moves down by one to stay on the same
        // section.
        --currentSectionIndex;
    }
}

// Cuts the path back to the connection's start, then adds the connection and the stretch of its
// end track up to the exit gate. The section the train is on is never dropped, only given a new
// end. Any connection objects in the dropped sections are not destroyed here.
void TrackHistory::AddConnection(TrackConnection* connection) {
    if (!connection || trackSections.empty()) {
        engine::Log::Error("TrackHistory.AddConnection needs a connection and a path; nothing is added");
        return;
    }
    const TrackConnection::ConnectionPoint& start = connection->from();
    const TrackConnection::ConnectionPoint& end = connection->to();
    const bool startLooped = start.track && start.track->IsLoopedTrack();

    // Drop whatever lies beyond the connection's start track.
    while (HasFutureTrack()) {
        const TrackSection& last = trackSections.back();
        if (last.track == start.track.Get()) {
            if (!startLooped) break;
            // On a loop the path may hold several laps of the start track in a row; the extra ones
            // go until a single lap ahead is left. HasFutureTrack guarantees at least two
            // sections, so the index is valid.
            const TrackSection& before = trackSections[trackSections.size() - 2];
            if (before.track != start.track.Get()) break;
        }
        trackSections.pop_back();
    }

    // A start behind the train on a loop is reached by going round once more.
    TrackSection& last = trackSections.back();
    if (last.isLoopingTrack() && last.track) {
        const bool lastIsCurrent = currentSectionIndex == static_cast<int>(trackSections.size()) - 1;
        // If the last section lies ahead of the train, it will be entered at its start, so the
        // start is what counts and not the train's position.
        const float p = lastIsCurrent ? distanceOnCurrentSection : last.from;
        const float v = HeadingUtils::GetValue(start.heading);
        const ConnectionGraph* graph = ConnectionGraph::instance();
        const float spacing = graph ? graph->nodeSpacing : DEFAULT_NODE_SPACING;
        const float trackLength = last.track->FullLength();
        // The slack is one node spacing as a fraction of the track, so a start only slightly
        // behind the train does not cost a whole lap.
        const float slack = trackLength > 0.0f ? spacing / trackLength : 0.0f;
        // Multiplying by the heading value lets one comparison serve both directions. Example with
        // v = 1, p = 0.8, spacing 20 and length 200: the slack is 0.1, so a start at 0.3 is below
        // 0.7 and adds a lap, while one at 0.75 does not.
        if (v * start.trackDistance < v * p - slack) {
            last.SetEndPoint(v > 0.0f ? 1.0f : 0.0f);
            trackSections.emplace_back(start.track.Get(), v > 0.0f ? 0.0f : 1.0f, v > 0.0f ? 1.0f : 0.0f);
        }
    }

    // This must ask for back() again: the lap added above may be the last section now, and it may
    // have moved the storage that last refers to.
    trackSections.back().SetEndPoint(start.trackDistance);
    trackSections.emplace_back(connection, connection->spline(), 0.0f, 1.0f, connection->tunnelSpaceWarping);
    // A connection without an end track leaves itself as the last section of the path.
    if (end.track.Get()) {
        trackSections.emplace_back(end.track.Get(), end.trackDistance,
                                   end.track->GetExitGate(end.heading).distanceOnTrack());
    }
}

// Works from the end of the path towards the train and never removes a connection the train is on
// or has passed. For track A, connection 1, track B, connection 2, track C with the train on A,
// removing one drops connection 2 and C and lets B run to its exit gate; removing two leaves only
// A.
void TrackHistory::RemoveFutureConnections(int numToRemove) {
    int removed = 0;
    for (int i = static_cast<int>(trackSections.size()) - 1; i > currentSectionIndex && removed < numToRemove;
         --i) {
        if (i >= static_cast<int>(trackSections.size())) continue;
        TrackSection& section = trackSections[i];
        if (!section.trackConnection.IsSet()) continue;
        // The pointer is taken before the erase, which destroys the section holding the handle.
        TrackConnection* connection = section.trackConnection.Get();
        trackSections.erase(trackSections.begin() + i, trackSections.end());
        TrackSection& before = trackSections[i - 1];
        // The connection had cut this track short at its start point, so the end goes back to the
        // exit gate.
        if (before.track) before.SetEndPoint(before.track->GetExitGate(before.heading()).distanceOnTrack());
        if (connection) connection->Destroy();
        ++removed;
    }
}

int TrackHistory::FirstConnectionIndex() const {
    for (int i = 0; i < static_cast<int>(trackSections.size()); ++i)
        if (trackSections[i].trackConnection.IsSet()) return i;
    return -1;
}

// Takes out the first connection of the path, wherever the train is, and returns it without
// destroying it. The tracks on both sides stay, and so does the train's position value. The result
// is also null if the connection's object is already gone.
TrackConnection* TrackHistory::PopConnection() {
    const int k = FirstConnectionIndex();
    if (k < 0) {
        engine::Log::Error("Cannot remove a track connection that does not exist");
        return nullptr;
    }
    TrackConnection* connection = trackSections[k].trackConnection.Get();
    trackSections.erase(trackSections.begin() + k);
    // Only a section behind the train moves the train's index; popping one at or ahead of it (a dying
    // train pops them all) must not leave the index before the train.
    if (k < currentSectionIndex) --currentSectionIndex;
    currentSectionIndex = std::min(currentSectionIndex, static_cast<int>(trackSections.size()) - 1);
    // An emptied path would give -1 from the line above; the index rests at 0 instead.
    currentSectionIndex = std::max(currentSectionIndex, 0);
    return connection;
}

// The section the train is on does not count here, whereas HasExistingOrFutureConnection includes
// it and HasAnyConnection also looks behind the train.
int TrackHistory::CountFutureConnections() const {
    int n = 0;
    for (int i = currentSectionIndex + 1; i < static_cast<int>(trackSections.size()); ++i)
        if (trackSections[i].trackConnection.IsSet()) ++n;
    return n;
}

bool TrackHistory::HasExistingOrFutureConnection() const {
    for (int i = currentSectionIndex; i < static_cast<int>(trackSections.size()); ++i)
        if (trackSections[i].trackConnection.IsSet()) return true;
    return false;
}

bool TrackHistory::HasAnyConnection() const {
    return FirstConnectionIndex() >= 0;
}

bool TrackHistory::HasFutureTrack() const {
    return currentSectionIndex + 1 < static_cast<int>(trackSections.size());
}

bool TrackHistory::HasEntered() const {
    if (trackSections.empty()) return false;
    if (currentSectionIndex > 0) return true;
    const TrackSection& first = trackSections.front();
    // A section can run from 1 down to 0: there 1.05 is still outside the entrance and 0.95 is
    // inside.
    return first.from < first.to ? distanceOnCurrentSection >= first.from
                                 : distanceOnCurrentSection <= first.from;
}

bool TrackHistory::HasExited() const {
    if (trackSections.empty() || HasFutureTrack()) return false;
    const TrackSection& last = trackSections.back();
    // Being past the end is not enough: a last section that cannot be exited does not let the
    // train leave.
    return last.IsPastSection(distanceOnCurrentSection, 1.0f) && last.IsExitable();
}

bool TrackHistory::IsBlocked(float distanceAhead, float& blockPosition) const {
    // A path that goes on past the current section is not treated as blocked. The early returns
    // leave blockPosition untouched, so it may only be read after a true result.
    if (trackSections.empty() || HasFutureTrack()) return false;
    const TrackSection& section = CurrentSection();
    if (!section.track) return false;
    return section.track->IsBlocked(distanceOnCurrentSection, section.heading(), distanceAhead,
                                    blockPosition);
}

float TrackHistory::DistanceLeftOnCurrentSection() const {
    if (trackSections.empty()) return 0.0f;
    return CurrentSection().LengthRemaining(distanceOnCurrentSection);
}

float TrackHistory::DistanceToExit() const {
    float d = DistanceLeftOnCurrentSection();
    for (int i = currentSectionIndex + 1; i < static_cast<int>(trackSections.size()); ++i)
        d += trackSections[i].SectionLength();
    return d;
}

// Adds up the path until the first section on the given track, starting with the train's own. With
// 30 left on the current section, a connection of 10 and a point 5 into the next track, the result
// is 45. A track that is not ahead gives the largest float, so it loses any comparison for the
// nearest.
float TrackHistory::DistanceToPointOnTrack(const Track* track, Heading heading, float positionOnTrack) const {
    float sum = 0.0f;
    for (int i = currentSectionIndex; i < static_cast<int>(trackSections.size()); ++i) {
        const TrackSection& section = trackSections[i];
        const bool current = i == currentSectionIndex;
        if (track && section.track == track) {
            const float start = current ? distanceOnCurrentSection : section.from;
            return sum + track->CalculateDistanceOnTrack(start, positionOnTrack, heading);
        }
        sum += current ? section.LengthRemaining(distanceOnCurrentSection) : section.SectionLength();
    }
    return std::numeric_limits<float>::max();
}

float TrackHistory::DistanceOfCurrentTrack() const {
    return trackSections.empty() ? 0.0f : CurrentSection().FullLength();
}

TrackConnection::ConnectionPoint TrackHistory::GetEndOfNextConnection() const {
    // The search runs from the end of the path, so with several connections ahead the end of the
    // last one is returned. The train's own section is included.
    for (int i = static_cast<int>(trackSections.size()) - 1; i >= currentSectionIndex && i >= 0; --i) {
        const TrackSection& section = trackSections[i];
        if (const TrackConnection* c = section.trackConnection.Get()) return c->to();
    }
    if (trackSections.empty()) return {};
    const TrackSection& section = CurrentSection();
    // Without a connection the train's own place serves as the point from which the path can go
    // on.
    float p = distanceOnCurrentSection;
    if (currentSectionIndex == 0) {
        // A train that has not entered yet lays its connection from a point on the track.
        p = section.from < section.to ? std::max(p, section.from + 0.01f) : std::min(p, section.from - 0.01f);
    }
    return TrackConnection::ConnectionPoint(section.track.Get(), p, section.heading());
}

TrackPosition TrackHistory::CurrentTrackPosition() const {
    if (trackSections.empty()) return {};
    return CurrentSection().GetTrackPosition(distanceOnCurrentSection);
}

TrackParameter TrackHistory::GetCurrentTrackParameter() const {
    if (trackSections.empty()) return {};
    const TrackSection& section = CurrentSection();
    if (const TrackConnection* c = section.trackConnection.Get()) {
        // On a connection there is no position on a fixed track yet, so the point where the
        // connection will arrive is reported.
        const TrackConnection::ConnectionPoint& end = c->to();
        return TrackParameter(end.track.Get(), end.trackDistance);
    }
    return TrackParameter(section.track.Get(), WrapIfClosed(section.spline.Get(), distanceOnCurrentSection));
}

float TrackHistory::normalisedDistanceOnCurrentTrack() const {
    if (trackSections.empty()) return 0.0f;
    const TrackSection& section = CurrentSection();
    if (const TrackConnection* c = section.trackConnection.Get()) return c->to().trackDistance;
    // Unlike GetCurrentTrackParameter this value is neither wrapped nor clamped, so it can lie
    // below 0 or above 1 while the train is outside its track.
    return distanceOnCurrentSection;
}

engine::Vector3 TrackHistory::GetPosition() const {
    if (trackSections.empty()) return engine::Vector3(0.0f);
    return PointOn(CurrentSection().spline.Get(), distanceOnCurrentSection);
}

engine::Vector3 TrackHistory::GetTangentAtCurrentPosition() const {
    if (trackSections.empty()) return engine::Vector3(0.0f);
    const TrackSection& section = CurrentSection();
    if (!section.spline) return engine::Vector3(0.0f);
    const engine::Vector3 t =
        section.spline->GetTangent(WrapIfClosed(section.spline.Get(), distanceOnCurrentSection));
    const float len = glm::length(t);
    // The spline's tangent is flipped for sections travelled backwards; a zero tangent is returned
    // unchanged, as it cannot be normalised.
    return len > 0.0f ? t / len * section.direction() : t;
}

// Gives position, tangent and normal from a single spline lookup. Without a path or spline the
// outputs keep the defaults set first: zero position and tangent, and a normal pointing up.
void TrackHistory::GetPlacement(engine::Vector3& position, engine::Vector3& tangent,
                                engine::Vector3& normal) const {
    position = engine::Vector3(0.0f);
    tangent = engine::Vector3(0.0f);
    normal = engine::Vector3(0.0f, 1.0f, 0.0f);
    if (trackSections.empty()) return;
    const TrackSection& section = CurrentSection();
    const engine::Spline* spline = section.spline.Get();
    if (!spline) return;
    const float t = distanceOnCurrentSection;
    const float c = WrapIfClosed(spline, t);
    engine::Vector3 along;
    spline->GetPlacement(c, position, along, normal);
    const float len = glm::length(along);
    // Past an open spline's end the point goes on along the end's tangent, as PointOn does.
    if (!spline->closed() && c != t && len > 0.0f)
        position = position + along / len * ((t - c) * spline->Length());
    // The direction is applied only here. The extension above needs the unflipped tangent, because
    // t - c is measured along the spline and not along the travel.
    tangent = len > 0.0f ? along / len * section.direction() : along;
}

engine::Vector3 TrackHistory::GetPositionInFront(float distance) const {
    // The walk happens on a borrowed copy, which goes back to the idle list when it leaves scope.
    PooledIterator it = GetIterator();
    return it->MoveForwards(distance);
}

engine::Vector3 TrackHistory::GetPositionBehindCurrent(float distance) const {
    PooledIterator it = GetIterator();
    return it->MoveBack(distance);
}

engine::Vector3 TrackHistory::GetPositionWithOffset(float offset) const {
    // Both calls take a positive distance: an offset of -5 asks for the point 5 behind.
    return offset < 0.0f ? GetPositionBehindCurrent(-offset) : GetPositionInFront(offset);
}

TrackHistory::PooledIterator TrackHistory::GetIterator() const {
    auto& idle = IdleIterators();
    Iterator* it = nullptr;
    if (idle.empty()) {
        it = new Iterator();
    } else {
        // release gives up ownership first; otherwise pop_back would delete the iterator.
        it = idle.back().release();
        idle.pop_back();
    }
    // A reused iterator still holds its last borrower's history, so it must be overwritten before
    // it is handed out.
    it->AssignHistory(*this);
    return PooledIterator(it);
}

bool TrackHistory::IsOnAConnection() const {
    return !trackSections.empty() && CurrentSection().trackConnection.IsSet();
}

bool TrackHistory::IsOnFixedTrack() const {
    return !trackSections.empty() && CurrentSection().track != nullptr;
}

// On a connection this yields the fixed track it leads to, not the one left behind. With no fixed
// track ahead it falls back to the last section, whose track is null, so GetCurrentTrack can
// return null on a path that is not empty.
const TrackSection* TrackHistory::GetCurrentTrackSection() const {
    if (trackSections.empty()) return nullptr;
    for (int i = currentSectionIndex; i < static_cast<int>(trackSections.size()); ++i)
        if (trackSections[i].track) return &trackSections[i];
    return &trackSections.back();
}

Track* TrackHistory::GetCurrentTrack() const {
    const TrackSection* s = GetCurrentTrackSection();
    return s ? s->track.Get() : nullptr;
}

// Null also when the path ends in a connection that has no end track.
Track* TrackHistory::GetExitTrack() const {
    return trackSections.empty() ? nullptr : trackSections.back().track.Get();
}

Track* TrackHistory::GetStartingTrack() const {
    return trackSections.empty() ? nullptr : trackSections.front().track.Get();
}

TrackGate* TrackHistory::GetEntranceGate() const {
    if (trackSections.empty() || !trackSections.front().track) return nullptr;
    const TrackSection& first = trackSections.front();
    return &first.track->GetEntranceGate(first.heading());
}

TrackGate* TrackHistory::GetExitGate() const {
    if (trackSections.empty() || !trackSections.back().track) return nullptr;
    const TrackSection& last = trackSections.back();
    return &last.track->GetExitGate(last.heading());
}

std::string TrackHistory::ToString() const {
    std::string sections;
    for (std::size_t i = 0; i < trackSections.size(); ++i) {
        if (i > 0) sections += ", ";
        sections += trackSections[i].ToString();
    }
    return fmt::format("[i:{0} d:{1} - [{2}]]", currentSectionIndex, distanceOnCurrentSection, sections);
}

bool TrackHistory::Iterator::IsAfterEarliestConnection() const {
    const int k = trackHistory.FirstConnectionIndex();
    // On the earliest connection itself the indices are equal and the result is false. A path
    // without connections gives -1 and therefore true.
    return k < trackHistory.currentSectionIndex;
}

}  // namespace sy
