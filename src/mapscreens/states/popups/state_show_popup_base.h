#pragma once
// State_ShowPopupBase: a queued map event whose window is not part of the scene but made from a template,
// loaded by its resource path the first time it is needed and created once per scene under the canvas
// tagged "UI Root - Game". The window then follows the runner's state like any state window. A runner
// shows only while popups are safe (nothing else holds the map), when its own test (CanShow) holds and
// once its window exists.
//
// Fields: "updatePanelPrefab" (the window template's resource path), "doAsyncLoading" (bool: load it in
// the background and let the queue ask again, instead of at once).
#include "core/data/resource_reference.h"
#include "engine/assets/field_reader.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "mapscreens/states/i_state_runner.h"

namespace sy {

class MapContext;

class State_ShowPopupBase : public IStateRunner {
  public:
    static constexpr const char* UI_ROOT_TAG = "UI Root - Game";

    GameObjectResourceReference updatePanelPrefab;
    engine::Ref<engine::GameObject> createdPanel;
    bool doAsyncLoading = false;

    /// Nothing else holds the map: no map tutorial queued or running, no edit mode, the map camera there
    /// and not held for a factory, no location focused, the tile shop not waiting to reopen, the XP bar
    /// neither holding nor about to get a container, no purchase running and no location level-up shown.
    /// `map`: the map the popup state sits on (null without one).
    static bool IsSafeToShowPopup(const MapContext* map);
    /// The object tagged UI_ROOT_TAG that run-time windows are made under; null when the scene has none.
    static engine::Transform* FindUIRoot();

    bool ShouldShow() override;
    void WillShow() override;
    /// Creates the window when the template is loaded and no window exists; whether a window exists.
    bool CheckForOrAttemptToCreatePrefab();
    /// Whether the window exists or its template is loaded (loading it at once, or starting a background
    /// load and answering false).
    bool CheckIfPanelPrefabIsLoaded();
    /// The map whose location view the window shows its location in (a window made before is told too).
    void JoinMap(MapContext& map);

  protected:
    void ReadPopupFields(const engine::FieldReader& r);
    /// The state was pushed by something other than the queue: the window is made at once.
    void OnEnable() override;
    virtual bool CanShow() = 0;

  private:
    void JoinPanelToMap();
    engine::Ref<MapContext> map_;
};

}  // namespace sy
