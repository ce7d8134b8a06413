#pragma once
// ContainerCollectedPanel: catches a reward container claimed in a round, moves it from the world into a
// small UI panel that grows open around it, and holds it until the round's cargo count-up takes it. The
// panel's size is its layout element's minimum width and height, tweened between 0 and the authored size.
// One per round scene.
#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class FieldReader;
class Transform;
}  // namespace engine
namespace engine::ui {
class LayoutElement;
}

namespace sy {
class ContainerCargoObject;
}

namespace sy::economy {

class ContainerCollectedPanel : public engine::Behaviour {
  public:
    static constexpr const char* MIN_WIDTH_PROP = "minWidth";
    static constexpr const char* MIN_HEIGHT_PROP = "minHeight";

    struct TweenSettings {
        float delay = 0.0f;
        float duration = 0.4f;
    };

    ContainerCollectedPanel() = default;
    ContainerCollectedPanel(const ContainerCollectedPanel& o)
        : engine::Behaviour(o),
          collectionTweenSettings(o.collectionTweenSettings),
          containerPanelOpenTween(o.containerPanelOpenTween),
          containerPanelCloseTween(o.containerPanelCloseTween),
          layerInUi(o.layerInUi) {}

    /// The panel's layout element; the one on this object unless set.
    engine::Ref<engine::ui::LayoutElement> containerUiPanel;
    TweenSettings collectionTweenSettings{0.0f, 0.6f};
    TweenSettings containerPanelOpenTween{0.0f, 0.3f};
    TweenSettings containerPanelCloseTween{0.0f, 0.25f};
    /// The layer the held container's meshes are drawn on (the UI camera's).
    int layerInUi = 5;
    /// Where the container sits; this object's transform unless set.
    engine::Ref<engine::Transform> containerAttachTransform;

    engine::Vector2 containerUiPanelSize() const { return panelSize_; }
    /// The panel's size now (the layout element's minimum width and height).
    engine::Vector2 CurrentPanelSize() const;
    bool HasContainerObject() const { return containerObject_.Get() != nullptr; }
    ContainerCargoObject* containerObject() const { return containerObject_.Get(); }
    /// Hands the held container over, forgets it and closes the panel.
    ContainerCargoObject* TakeContainerObject();
    /// A container claimed in the world: brought into the panel's space keeping its place on screen.
    void CollectContainerFromWorld(ContainerCargoObject& container);
    void CollectContainerFromUI(ContainerCargoObject& container);
    void OpenContainerPanel();
    void CloseContainerPanel();
    /// False: the container's body is kinematic; true: it falls with gravity.
    void SetContainerGravity(bool useGravity);
    /// Reparents `t` under the attach point at the panel-space point where the main camera shows it.
    void TransformIntoUISpace(engine::Transform& t);
    bool IsMoving() const { return translation_.running; }

    /// Authored fields: "layerInUi", "collectionDuration", "openDuration", "closeDuration".
    void Read(const engine::FieldReader& r);

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    struct PanelTween {
        bool running = false;
        engine::Vector2 from{0.0f};
        engine::Vector2 to{0.0f};
        TweenSettings settings;
        float elapsed = 0.0f;
    };
    struct Translation {
        bool running = false;
        engine::Vector3 fromPosition{0.0f};
        engine::Vector3 fromScale{1.0f};
        engine::Quaternion fromRotation{1.0f, 0.0f, 0.0f, 0.0f};
        float elapsed = 0.0f;
    };
    engine::Transform& AttachPoint();
    void TweenPanelTo(engine::Vector2 size, const TweenSettings& settings);
    void SetPanelSize(engine::Vector2 size);

    engine::Vector2 panelSize_{0.0f};
    engine::Ref<ContainerCargoObject> containerObject_;
    PanelTween panelTween_;
    Translation translation_;
    engine::Subscription collected_;
};

}  // namespace sy::economy
