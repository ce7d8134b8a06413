#pragma once
// Components that keep the player's hands off parts of the UI while the map is busy:
// - DisableButtonWhileEditModeHasChanges: the edit mode's "open the trader" button is usable only while
//   the edited layout is valid (and, with `alsoDisableDuringTutorials`, no map tutorial runs). A click
//   that slips through on a broken layout is logged and switches the button off.
// - DisableCanvasGroupDuringPortClear: input off while a port's cargo is cleared automatically; back on
//   the next time the component is enabled after the clearing ended.
// - DisableCanvasGroupWhenLevelLoadStarts: input off for good once a city starts fading into its round.
// - DisableCanvasWhileDraggingTiles: input (and, as set, ray blocking) off while a track tile is dragged;
//   both back on when the drag ends.
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas_group.h"

namespace engine {
class FieldReader;
}

namespace sy {

class DisableButtonWhileEditModeHasChanges : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Button> button;  // by default the one on the same object
    bool alsoDisableDuringTutorials = false;

    void Read(const engine::FieldReader& r);
    bool Blocked() const;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void OnClick();
    engine::Subscription enter_, cost_, click_;
};

class DisableCanvasGroupDuringPortClear : public engine::Behaviour {
  public:
    bool clearFinished() const { return finished_; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    engine::Subscription started_, ended_;
    bool finished_ = false;
};

class DisableCanvasGroupWhenLevelLoadStarts : public engine::Behaviour {
  protected:
    void Awake() override;
    void OnDestroy() override { fade_.Reset(); }

  private:
    engine::Subscription fade_;
};

class DisableCanvasWhileDraggingTiles : public engine::Behaviour {
  public:
    bool disablesInteraction = true;
    bool disablesBlockRaycast = true;

    void Read(const engine::FieldReader& r);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    engine::Subscription picked_, finished_;
};

}  // namespace sy
