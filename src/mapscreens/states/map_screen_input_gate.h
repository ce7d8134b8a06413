#pragma once
// MapScreenInputGate: what the map takes in follows the top state. While the map's browsing state has
// the focus the tile drawer's strip is on screen and its tiles can be dragged; in any other state it is
// docked away (its strip hidden, its tiles refusing drags), and outside the browsing and location detail
// states (a tutorial, a window) the map's locations refuse taps as well.
//
// With an edit state set, the drawer and its tiles belong to it instead: they are open while the map's
// layout is edited and docked away while it is browsed; the locations take taps in the edit state too
// (they focus there).
//
// Fields (World scene): "browsingState", "detailState", "editState" (optional): state names.
#include "engine/assets/field_reader.h"
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "ui/windows/state_manager.h"

namespace sy {

class MapScreenInputGate : public engine::Behaviour {
  public:
    enum class Gate { Browsing, Detail, Editing, Other };

    SimpleStateRef browsingState;
    SimpleStateRef detailState;
    SimpleStateRef editState;

    void Read(const engine::FieldReader& r);
    Gate current() const { return gate_; }
    /// Reads the top state and applies its gate.
    void Apply();

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    Gate gate_ = Gate::Browsing;
    bool locationsBlocked_ = false;
    engine::Subscription changed_;
};

}  // namespace sy
