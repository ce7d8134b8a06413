#pragma once
// MapScreenInputGate: what the map takes in follows the top state. While the map's browsing state has
// the focus the tile drawer is docked as normal and its tiles can be dragged; in the location detail the
// drawer is docked away and its tiles refuse drags; in any other state (a tutorial, a window) the
// drawer's tiles and the map's locations refuse input.
//
// Fields (World scene): "browsingState", "detailState": state names.
#include "engine/assets/field_reader.h"
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "ui/windows/state_manager.h"

namespace sy {

class MapScreenInputGate : public engine::Behaviour {
  public:
    enum class Gate { Browsing, Detail, Other };

    SimpleStateRef browsingState;
    SimpleStateRef detailState;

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
