#pragma once
// TrackGateRef: a handle to one gate of a track, kept across frames. A gate lives inside its track, so the
// handle is the track's handle and the side: it resolves to null once the track is destroyed, where a
// pointer to the gate would dangle.
#include "engine/object/ref.h"
#include "track/gates/track_gate.h"
#include "track/track.h"

namespace sy {

class TrackGateRef {
  public:
    TrackGateRef() = default;
    /// The handle of `gate`; unset for null or a gate no track owns.
    explicit TrackGateRef(const TrackGate* gate)
        : track_(gate ? gate->track : engine::Ref<Track>()), right_(gate && gate->IsRightGate()) {}

    /// The gate while its track is alive, else null.
    TrackGate* Get() const {
        Track* track = track_.Get();
        if (!track) return nullptr;
        return right_ ? &track->rightGate : &track->leftGate;
    }
    TrackGate* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsSet() const { return track_.IsSet(); }

    bool operator==(const TrackGateRef&) const = default;

  private:
    engine::Ref<Track> track_;
    bool right_ = false;
};

}  // namespace sy
