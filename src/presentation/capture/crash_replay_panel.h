#pragma once
// CrashReplayPanel: the panel the pause screen gets beside its buttons in a round that records its
// crashes: a title, the last crash recording looping (RecordGif_UIPlayback) and a button that shares the
// saved recording (hidden while none is saved). It pops out each time the pause screen opens. Drawn in
// the round's palette, like the pause panel it stands beside.
namespace engine {
class GameObject;
}

namespace sy {

class RecordGifManager;
class RecordGif_UIPlayback;

class CrashReplayPanel {
  public:
    /// Builds the panel to the right of `pausePanel`, playing what `manager` recorded.
    static RecordGif_UIPlayback& Build(engine::GameObject& pausePanel, RecordGifManager& manager);
};

}  // namespace sy
