#pragma once
// MapDebugViewOptions: the map's own rows among the debug options (shown where the debug options are):
// "Free map camera" hands the map camera from the map's control (WorldPanning, which keeps the view over
// the discovered land) to a free pan over the whole map box (the camera's CameraPan), and back; "Object
// buttons" shows the buttons of the scene's object toggles (the map's boats, one at a time); "Debug
// drawing" switches the game's debug drawing (a debug build's outlines: the camera views of the flights
// into the cities, the rounds' connection graph). It sits beside the DebugOptionsRows it adds to; a scene
// loaded while the free camera is on gets it too.
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class FieldReader;
}  // namespace engine

namespace engine::ui {
class Toggle;
}  // namespace engine::ui

namespace sy {

class CameraPan;

class MapDebugViewOptions : public engine::Behaviour {
  public:
    MapDebugViewOptions() = default;
    /// Made by the scene only, never copied: it holds its rows' subscriptions.
    MapDebugViewOptions(const MapDebugViewOptions&) = delete;

    void Read(const engine::FieldReader&) {}

    /// Switches the map camera between the map's control and the free pan.
    static void SetFreeCamera(bool on);
    /// Shows or hides the buttons of every object toggle in the scene.
    static void ShowObjectButtons(bool on);

    engine::Ref<engine::ui::Toggle> freeCamera;
    engine::Ref<engine::ui::Toggle> objectButtons;
    engine::Ref<engine::ui::Toggle> debugDrawing;

  protected:
    void Start() override;
    void LateUpdate() override;

  private:
    engine::SubscriptionSet changes_;
    engine::Ref<CameraPan> pan_;
    bool lookAfterLoad_ = false;  // a scene was loaded: its camera and toggles get the switches
};

}  // namespace sy
