// The camera-aware parts the shipped World scene gives its locations: every name plate faces the map
// camera wherever the camera stands, and a factory's tall tap box sinks while the layout is edited (so
// the track round the factory stays within reach of the pointer) and stands again afterwards; the
// factory's coin stands over the works facing the camera.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/physics/box_collider.h"
#include "factory_connection_fixture.h"
#include "presentation/camera/facing/camera_facing_billboard.h"
#include "presentation/camera/facing/camera_facing_billboard_with_offset.h"
#include "presentation/camera/facing/scale_world_on_edit.h"
#include "shipments/map/city_cargo_bank_bubble.h"
#include "shipments/map/factory_tap_target.h"
#include "worldmap/drawing/map_location_base.h"

namespace mapscreens_test {
namespace {

using MapCameraDressingTest = FactoryConnectionTest;

TEST_F(MapCameraDressingTest, EveryNamePlateFacesTheCameraAndFactoryTapBoxesSinkWhileEditing) {
    OpenWorld();
    Step(8);
    const engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    int plates = 0;
    for (sy::MapLocationBase* base : engine::FindObjectsOfType<sy::MapLocationBase>()) {
        engine::GameObject* label = base->label();
        if (!label || !label->activeInHierarchy()) continue;
        ASSERT_NE(label->GetComponent<sy::CameraFacingBillboard>(), nullptr);
        const engine::Vector3 along =
            glm::normalize(label->transform().position() - cam->transform().position());
        EXPECT_GT(glm::dot(label->transform().forward(), along), 0.999f);
        ++plates;
    }
    EXPECT_GT(plates, 0);

    sy::MapLocationFactory* coal = Factory("CoalWorks");
    ASSERT_NE(coal, nullptr);
    sy::FactoryTapTarget* tap = coal->gameObject().GetComponentInChildren<sy::FactoryTapTarget>(true);
    ASSERT_NE(tap, nullptr);
    const engine::BoxCollider* box = tap->gameObject().GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(tap->gameObject().GetComponent<sy::ScaleColliderOnEdit>(), nullptr);
    const engine::Vector3 browse = box->size;
    EXPECT_NEAR(browse.y, sy::FactoryTapTarget::BOX_HEIGHT, 1e-4f) << "the box keeps its own size";
    LookAt(coal->transform().position(), 40.0f);
    OpenEditMode();
    EXPECT_LT(box->size.y, browse.y * 0.5f) << "sunk while editing";
    EXPECT_NEAR(box->center.y, box->size.y * 0.5f, 1e-4f) << "still standing on the ground";
    Edit().ExitEditLayoutMode();
    Step(2);
    EXPECT_NEAR(box->size.y, browse.y, 1e-4f);

    // The factory's coin, once shown, stands over the works on the screen, parallel to it.
    sy::CityCargoBankBubble* coin = coal->bankBubble.Get();
    ASSERT_NE(coin, nullptr);
    ASSERT_NE(coin->gameObject().GetComponent<sy::CameraFacingBillboardWithOffset>(), nullptr);
    coin->gameObject().SetActive(true);
    Step(2);
    const engine::Camera* view = engine::Camera::main();
    EXPECT_GT(glm::dot(coin->transform().forward(), view->transform().forward()), 0.9999f);
    const engine::Vector3 works = view->WorldToScreenPoint(coal->transform().position());
    const engine::Vector3 shown = view->WorldToScreenPoint(coin->transform().position());
    EXPECT_NEAR(shown.x, works.x, 8.0f);
    EXPECT_GT(shown.y, works.y + 10.0f);
}

}  // namespace
}  // namespace mapscreens_test
