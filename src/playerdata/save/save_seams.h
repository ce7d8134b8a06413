#pragma once
// What the save owner asks of subsystems built on top of it: whether a round or a tutorial is playing
// (no due save is written then), and the remote save that follows an immediate one.
#include "playerdata/save/player_data_store.h"

namespace sy {

/// A round or a tutorial that holds back due saves while it plays.
class ISavePlayActivity {
  public:
    virtual ~ISavePlayActivity() = default;
    virtual bool IsCurrentlyPlaying() const = 0;
};

/// The back end's side of an immediate save: load the server copy, then upload the active save.
class IRemoteSave {
  public:
    virtual ~IRemoteSave() = default;
    /// A second schedule while one waits is dropped.
    virtual void ScheduleRemoteSave() = 0;
    virtual bool HasSaveScheduled() const = 0;
    /// The application came back from a pause: the server copy may have changed meanwhile.
    virtual void OnApplicationResume() {}
};

}  // namespace sy
