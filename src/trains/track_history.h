#pragma once
// TrackHistory: the path of one train, the ordered stretches of fixed track and of laid connections it has
// travelled and will travel, with the current stretch and the normalised position in it. The train's head
// is always at the history's position; the engine moves it forwards every update.
//
// Carriages, indicators and look-ahead tests walk pooled copies of the history (iterators) without
// disturbing the train's own one. Copies reuse their storage, so walking allocates nothing once the pool
// holds enough iterators.
#include <memory>
#include <string>
#include <vector>

#include "core/heading.h"
#include "engine/math/types.h"
#include "track/connections/track_connection.h"
#include "track/track_position.h"
#include "track/track_section.h"

namespace sy {

class Track;
class TrackGate;

class TrackHistory {
  public:
    /// Spline-branch following is not used: the history never adds branch sections.
    static constexpr bool ENABLE_BRANCHES = false;
    /// Laps of a loop kept behind the train; older ones are dropped, so a train circling a loop does not
    /// grow its history every lap.
    static constexpr int LAPS_KEPT_BEHIND = 2;

    class Iterator;
    /// Gives a borrowed iterator back to its pool when dropped.
    struct IteratorReturner {
        void operator()(Iterator* it) const;
    };
    using PooledIterator = std::unique_ptr<Iterator, IteratorReturner>;

    TrackHistory() = default;
    /// One section on the starting track from its entrance gate to its exit gate for the heading,
    /// positioned at the entrance, then moved by `startingPosition` (negative: that far before it).
    TrackHistory(Track* startingTrack, Heading heading, float startingPosition);
    TrackHistory(const TrackHistory& other) { CopyHistory(other); }
    TrackHistory& operator=(const TrackHistory& other) {
        CopyHistory(other);
        return *this;
    }
    /// Takes the other's sections, index and position, reusing this history's storage.
    void CopyHistory(const TrackHistory& other);

    // Motion (world units).
    void MoveForwards(float distanceToTravel);
    void MoveBackwards(float distanceTravelled) { MoveForwards(-distanceTravelled); }

    // Connections.
    void AddConnection(TrackConnection* connection);
    /// Destroys the last `numToRemove` connections ahead; the path again runs to the exit of the track
    /// the first removed connection started from.
    void RemoveFutureConnections(int numToRemove);
    /// Removes the earliest connection section and returns its connection; null (logged) when none.
    TrackConnection* PopConnection();
    int CountFutureConnections() const;
    bool HasExistingOrFutureConnection() const;
    bool HasAnyConnection() const;
    bool HasFutureTrack() const;

    bool HasEntered() const;
    bool HasExited() const;
    /// Without a section ahead: whether the current track stops the train within `distanceAhead`.
    bool IsBlocked(float distanceAhead, float& normalisedPositionOfBlockagePosition) const;

    float DistanceLeftOnCurrentSection() const;
    float DistanceToExit() const;
    /// World distance along the path to `positionOnTrack` of `track`; the largest float when the path never
    /// reaches that track.
    float DistanceToPointOnTrack(const Track* track, Heading heading, float positionOnTrack) const;
    float DistanceOfCurrentTrack() const;

    TrackConnection::ConnectionPoint GetEndOfNextConnection() const;

    const TrackSection& CurrentSection() const { return trackSections[currentSectionIndex]; }
    TrackPosition CurrentTrackPosition() const;
    TrackParameter GetCurrentTrackParameter() const;
    float normalisedDistanceOnCurrentSection() const { return distanceOnCurrentSection; }
    float normalisedDistanceOnCurrentTrack() const;

    engine::Vector3 GetPosition() const;
    /// Unit tangent in the direction of travel.
    engine::Vector3 GetTangentAtCurrentPosition() const;
    /// GetPosition(), the tangent above and the track's normal there, from one look at the spline.
    void GetPlacement(engine::Vector3& position, engine::Vector3& tangent, engine::Vector3& normal) const;
    engine::Vector3 GetPositionInFront(float distance) const;
    engine::Vector3 GetPositionBehindCurrent(float distance) const;
    engine::Vector3 GetPositionWithOffset(float offset) const;

    PooledIterator GetIterator() const;

    bool IsOnAConnection() const;
    bool IsOnFixedTrack() const;
    /// The track of the first track section from the current one on; the exit track when none.
    Track* GetCurrentTrack() const;
    const TrackSection* GetCurrentTrackSection() const;
    Track* GetExitTrack() const;
    Track* GetStartingTrack() const;
    TrackGate* GetEntranceGate() const;
    TrackGate* GetExitGate() const;
    const std::vector<TrackSection>& GetTrackSections() const { return trackSections; }
    bool IsEmpty() const { return trackSections.empty(); }

    /// "[i:{index} d:{position} - [{sections}]]".
    std::string ToString() const;

    std::vector<TrackSection> trackSections;
    int currentSectionIndex = 0;
    float distanceOnCurrentSection = 0.0f;

  private:
    int FirstConnectionIndex() const;
    void TrimPassedLaps();
};

/// A pooled copy of a history that may be walked freely.
class TrackHistory::Iterator {
  public:
    void AssignHistory(const TrackHistory& history) { trackHistory.CopyHistory(history); }
    engine::Vector3 MoveForwards(float distance) {
        trackHistory.MoveForwards(distance);
        return trackHistory.GetPosition();
    }
    engine::Vector3 MoveBack(float distance) {
        trackHistory.MoveBackwards(distance);
        return trackHistory.GetPosition();
    }
    /// Moves back without working out where that is, for a caller that asks for it otherwise or not at all.
    void StepBack(float distance) { trackHistory.MoveBackwards(distance); }
    engine::Vector3 GetPosition() const { return trackHistory.GetPosition(); }
    bool IsOnLastTrack() const { return !trackHistory.HasFutureTrack(); }
    bool HasEntered() const { return trackHistory.HasEntered(); }
    bool HasExited() const { return trackHistory.HasExited(); }
    bool IsOnAConnection() const { return trackHistory.IsOnAConnection(); }
    Heading GetHeading() const { return trackHistory.CurrentSection().heading(); }
    engine::Vector3 GetTangent() const { return trackHistory.GetTangentAtCurrentPosition(); }
    void GetPlacement(engine::Vector3& position, engine::Vector3& tangent, engine::Vector3& normal) const {
        trackHistory.GetPlacement(position, tangent, normal);
    }
    /// The copy's first connection lies before its current section (also true without any connection).
    bool IsAfterEarliestConnection() const;
    const TrackHistory& history() const { return trackHistory; }

  private:
    TrackHistory trackHistory;
};

}  // namespace sy
