/*
 * Works out where a gate lies on its track, which destination a spawned train gets and how blocks
 * are released. Side, headings and position all derive from the owning track, so the track link
 * has to be set first. Destinations come from a weighted bag, with the barred ones checked at each
 * draw.
 */
#include "track/gates/track_gate.h"

#include <fmt/format.h>

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/routine/routine.h"
#include "track/track.h"
#include "track/track_utils.h"

namespace sy {
namespace {

// The raw gate pointer relies on this routine running on the owning track's object, since the gate
// lives inside that track.
engine::Routine UnblockAfter(TrackGate* gate, float delay) {
    co_await engine::WaitSeconds{delay};
    gate->UnblockGate();
}

}  // namespace

float TrackGate::distanceOnTrack() const {
    return track && track->useExtendedTrackLength ? extendedDistanceOnTrack_ : standardDistanceOnTrack_;
}

bool TrackGate::IsRightGate() const {
    // Decided by address: a copy of the right gate, or a gate without a track, counts as a left
    // gate.
    return track && &track->rightGate == this;
}

bool TrackGate::HasAvailablePotentialExits() const {
    for (const ExitWeight& e : potentialExits) {
        if (e.Second() > 0 && !blockedDestination.Contains(e.First())) return true;
    }
    return false;
}

std::optional<Destination> TrackGate::GetRandomDestination() {
    // Filled once, so later changes to potentialExits do not reach the bag; changes to the barred
    // destinations do, through the check below.
    if (!bag_) {
        bag_.emplace();
        for (const ExitWeight& e : potentialExits)
            bag_->Add(e.First(), e.Second());
    }
    Destination result;
    if (bag_->Count() > 0 && bag_->NextToPassCheck(result, [this](const Destination& d) {
            return !blockedDestination.Contains(d);
        })) {
        return result;
    }
    std::string barred = "[";
    bool first = true;
    for (const Destination& d : blockedDestination) {
        if (!first) barred += ", ";
        barred += d.ToString();
        first = false;
    }
    barred += "]";
    engine::Log::Warning(
        "Called GetRandomDestination() on track gate with no available destinations. IsAvailable?:{0} "
        "blocked:{1}",
        Available() ? "True" : "False", barred);
    return std::nullopt;
}

void TrackGate::UnblockGate() {
    // Available needs a count of exactly 0, so letting it fall to -1 would keep the gate shut.
    if (blockages <= 0) {
        engine::Log::Warning("UnblockGate on {0} that is not blocked; ignored", ToString());
        return;
    }
    --blockages;
}

void TrackGate::UnblockGateAfterDelay(float delay) {
    if (!track || !track->IsAttached()) {
        // No object to wait on: the wait could never run, so the block would stay for good.
        UnblockGate();
        return;
    }
    engine::StartRoutine(*track, UnblockAfter(this, delay));
}

engine::Vector3 TrackGate::Position() const {
    return track ? TrackUtils::GetPositionAtDistance(*track, distanceOnTrack()) : engine::Vector3(0.0f);
}

engine::Vector3 TrackGate::Tangent() const {
    return track ? TrackUtils::GetTangentAtDistance(*track, distanceOnTrack(), EntranceHeading())
                 : engine::Vector3(0.0f);
}

std::string TrackGate::ToString() const {
    // Without an attached track the name is empty; a gate with no track at all prints as
    // [.LeftExit].
    const std::string name = track && track->IsAttached() ? track->gameObject().name : std::string();
    return fmt::format("[{0}.{1}Exit]", name, ExitHeading() == Heading::Right ? "Right" : "Left");
}

}  // namespace sy
