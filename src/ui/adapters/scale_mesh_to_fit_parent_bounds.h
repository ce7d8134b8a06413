#pragma once
// ScaleMeshToFitParentBounds: shrinks its object so that its mesh fits a box (on the chosen axes, all by
// the smallest factor when uniform); at start and whenever its owner asks.
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/render/drawing/renderer.h"

namespace sy {

class ScaleMeshToFitParentBounds : public engine::Behaviour {
  public:
    bool scaleX = true, scaleY = true, scaleZ = false;
    bool uniformScale = true;
    engine::Ref<engine::MeshFilter> myBounds;
    engine::Vector3 limitBoundsOfMesh{1.0f};
    engine::Vector3 defaultScale{1.0f};

    void Start() override { Fit(); }
    void Fit();
};

}  // namespace sy
