/*
 * Checks the camera maths and the render settings as plain values, with no graphics device. Two
 * helpers build cameras that share one pose, Perspective() and Orthographic(), the second derived
 * from the first, so a change to the pose reaches the round-trip, ray and frustum tests together.
 * Points go from world to screen or viewport space and back, and rays made from those screen
 * positions are checked against the same points or against a box by RayHitsBox. The settings tests
 * fill in a RenderSettings and compare its fog factor and ambient colour with values worked out by
 * hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/device/render_settings.h"
#include "engine/render/view/camera_params.h"

namespace engine {
namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float eps) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

/// Slab test of a ray against a box; the distance to the entry point in `t`.
bool RayHitsBox(const Ray& ray, const Bounds& b, float& t) {
    // Starting at 0 rather than minus infinity ignores whatever lies behind the origin, and makes
    // `t` 0 for a ray that starts inside the box.
    float t0 = 0.0f, t1 = 1e30f;
    for (int i = 0; i < 3; ++i) {
        // A zero direction component gives an infinite `inv`. With the origin strictly between the
        // two faces that axis then spans all distances and limits nothing; strictly outside them
        // it leaves no overlap and the ray misses.
        const float inv = 1.0f / ray.direction[i];
        float a = (b.min()[i] - ray.origin[i]) * inv, c = (b.max()[i] - ray.origin[i]) * inv;
        // A negative direction component meets the max face first, so the pair is put in order
        // before it narrows the interval.
        if (a > c) std::swap(a, c);
        t0 = std::max(t0, a);
        t1 = std::min(t1, c);
    }
    t = t0;
    // The ray is inside the box only where the three slab intervals overlap, so an entry later
    // than the exit is a miss. `t` is written even then and means nothing.
    return t0 <= t1;
}

CameraParams Perspective() {
    CameraParams c;
    c.position = {0, 3, -10};
    // From (0, 3, -10) the direction (0, -3, 10) aims exactly at the world origin, around which
    // the tests place their points and boxes.
    c.rotation = LookRotation(Vector3(0, -3, 10));
    c.targetSize = {320, 240};
    return c;
}

CameraParams Orthographic() {
    CameraParams c = Perspective();
    c.orthographic = true;
    // Half the height, so the view is 8 units high and, at 320 by 240 with a full rect, about
    // 10.67 wide.
    c.orthographicSize = 4.0f;
    return c;
}

TEST(RenderCameraTest, PointAheadLandsInTheCentre) {
    CameraParams c;
    c.position = {1, 2, 3};
    c.targetSize = {200, 100};
    // An unrotated camera looks along +Z. The point is 10 units ahead, so x and y are the middle
    // of 200 by 100 and z carries the distance in world units, not a 0 to 1 depth.
    ExpectNear(c.WorldToScreenPoint({1, 2, 13}), Vector3(100, 50, 10), 1e-3f);
    ExpectNear(c.WorldToViewportPoint({1, 2, 13}), Vector3(0.5f, 0.5f, 10), 1e-5f);
    // +X is to the right on screen, +Y up, screen origin bottom-left.
    const Vector3 right = c.WorldToScreenPoint({2, 2, 13});
    const Vector3 up = c.WorldToScreenPoint({1, 3, 13});
    EXPECT_GT(right.x, 100.0f);
    EXPECT_GT(up.y, 50.0f);
}

TEST(RenderCameraTest, OrthographicSizeIsHalfTheHeight) {
    CameraParams c = Orthographic();
    c.position = {0, 0, 0};
    c.rotation = IdentityQuaternion();
    ExpectNear(c.WorldToViewportPoint({0, 4, 7}), Vector3(0.5f, 1.0f, 7.0f), 1e-5f);
    // The half width is the half height times the aspect: 4 * 320 / 240 = 5.33 units to the left
    // is the left edge, viewport x 0.
    ExpectNear(c.WorldToViewportPoint({-4 * c.aspect(), 0, 2}), Vector3(0.0f, 0.5f, 2.0f), 1e-5f);
}

struct RoundTripCase {
    const char* name;
    bool orthographic;
    Rect rect;
};

class RenderCameraRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(RenderCameraRoundTrip, WorldScreenRayAgree) {
    CameraParams c = GetParam().orthographic ? Orthographic() : Perspective();
    c.rect = GetParam().rect;
    const Vector3 points[] = {{0, 0, 0}, {1.5f, 0.5f, 2}, {-2, 1, -1}, {0.3f, -0.4f, 20}};
    for (const Vector3& p : points) {
        const Vector3 s = c.WorldToScreenPoint(p);
        // The allowed error grows with depth, as float error does when a projection is undone. The
        // point at z = 20 lies about 29.7 units ahead, which allows about 0.06; nearer than one
        // unit the bound stays at 0.002.
        ExpectNear(c.ScreenToWorldPoint(s), p, 2e-3f * std::max(1.0f, s.z));
        const Vector3 v = c.WorldToViewportPoint(p);
        ExpectNear(c.ViewportToWorldPoint(v), p, 2e-3f * std::max(1.0f, v.z));
        ExpectNear(c.ViewportToScreenPoint(v), s, 1e-2f);

        // The ray through the point's screen position passes through the point, from the near plane.
        const Ray ray = c.ScreenPointToRay(s);
        EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
        // `along` is the distance to the ray's closest approach to `p`, which holds only because
        // the direction has unit length. If the point there is `p` itself, the ray passes through
        // it.
        const float along = glm::dot(p - ray.origin, ray.direction);
        ExpectNear(ray.GetPoint(along), p, 2e-3f * std::max(1.0f, s.z));
        // Measured along the forward axis, not along the ray: a slanted perspective ray still
        // starts at exactly the near plane's depth.
        EXPECT_NEAR(glm::dot(ray.origin - c.position, c.forward()), c.nearClipPlane, 1e-3f);
        if (c.orthographic) ExpectNear(ray.direction, c.forward(), 1e-5f);
    }
}

// The inset cases move the origin of the pixel rect and can change the aspect: 0.3 by 0.8 of 320
// by 240 is 96 by 192 pixels, aspect 0.5 instead of 1.33. The names become part of the test names,
// so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Projections, RenderCameraRoundTrip,
    ::testing::Values(RoundTripCase{"Perspective", false, {0, 0, 1, 1}},
                      RoundTripCase{"Orthographic", true, {0, 0, 1, 1}},
                      RoundTripCase{"PerspectiveInset", false, {0.5f, 0.25f, 0.5f, 0.5f}},
                      RoundTripCase{"OrthographicInset", true, {0.1f, 0.1f, 0.3f, 0.8f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RenderCameraTest, RayThroughTheCubeOnScreenHitsIt) {
    for (const CameraParams& c : {Perspective(), Orthographic()}) {
        const Bounds cube({0, 0.5f, 0}, {1, 1, 1});
        float t = 0.0f;
        const Vector3 centre = c.WorldToScreenPoint(cube.center);
        EXPECT_TRUE(RayHitsBox(c.ScreenPointToRay(centre), cube, t));
        // Above 0 means that the ray starts outside the cube and enters it ahead of the camera.
        EXPECT_GT(t, 0.0f);
        // In the orthographic view 100 pixels are 100 * 8 / 240 = 3.33 units, well past the cube's
        // half width of 0.5.
        EXPECT_FALSE(RayHitsBox(c.ScreenPointToRay(centre + Vector3(100, 0, 0)), cube, t));
    }
}

TEST(RenderCameraTest, ViewportRectMapsToPixels) {
    CameraParams c;
    c.targetSize = {400, 200};
    c.rect = {0.5f, 0.0f, 0.5f, 1.0f};
    EXPECT_EQ(c.pixelRect(), (Rect{200, 0, 200, 200}));
    EXPECT_FLOAT_EQ(c.aspect(), 1.0f);
    c.rect = {0.75f, -0.5f, 1.0f, 1.0f};  // clipped to the target
    // The rect spans 0.75 to 1.75 across and -0.5 to 0.5 up. Cut to 0..1 it leaves 0.25 by 0.5 of
    // the target, which is 100 by 100 pixels starting at x = 300.
    EXPECT_EQ(c.pixelRect(), (Rect{300, 0, 100, 100}));
    c.aspectOverride = 2.0f;
    // The pixel rect alone would give an aspect of 1; an override wins over it.
    EXPECT_FLOAT_EQ(c.aspect(), 2.0f);
}

TEST(RenderCameraTest, CullingMaskSelectsLayers) {
    CameraParams c;
    c.cullingMask = (1u << 0) | (1u << 5);
    EXPECT_TRUE(c.SeesLayer(0));
    EXPECT_TRUE(c.SeesLayer(5));
    EXPECT_FALSE(c.SeesLayer(4));
    EXPECT_FALSE(c.SeesLayer(31));
    // Layers are bits 0 to 31. Shifting a 32-bit value by -1 or 32 is undefined in C++, so numbers
    // out of range need an answer of their own: not seen.
    EXPECT_FALSE(c.SeesLayer(-1));
    EXPECT_FALSE(c.SeesLayer(32));
}

TEST(RenderCameraTest, FrustumKeepsWhatIsInViewAndDropsTheRest) {
    const CameraParams c = Perspective();
    const Frustum f = Frustum::FromMatrix(c.viewProjectionMatrix());
    EXPECT_TRUE(f.Intersects(Bounds({0, 0, 0}, {1, 1, 1})));
    EXPECT_FALSE(f.Intersects(Bounds({0, 0, -20}, {1, 1, 1})));     // behind
    EXPECT_FALSE(f.Intersects(Bounds({0, 0, 2000}, {1, 1, 1})));    // beyond the far plane
    EXPECT_FALSE(f.Intersects(Bounds({500, 0, 10}, {1, 1, 1})));    // far off to the side
    // Each corner of this box lies outside the view, so a test that only asked whether a corner is
    // inside would wrongly drop it.
    EXPECT_TRUE(f.Intersects(Bounds({0, 0, 0}, {5000, 1, 5000})));  // larger than the view
}

TEST(RenderCameraTest, TransformedBoundsEncloseTheTurnedBox) {
    const Matrix4x4 m = glm::mat4_cast(AngleAxis(45.0f, vec3::up));
    const Bounds b = TransformBounds(Bounds({0, 0, 0}, {2, 2, 2}), m);
    // `Bounds` takes a full size, so the half size here is 1. Turned by 45 degrees it reaches cos
    // 45 + sin 45 = 1.414 along x, while y, the axis of the turn, keeps 1.
    EXPECT_NEAR(b.extents.x, std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(b.extents.y, 1.0f, 1e-5f);
}

struct FogCase {
    FogMode mode;
    float distance;
    float expected;
};

TEST(RenderSettingsTest, FogFactorFollowsTheMode) {
    RenderSettings s;
    s.fog = true;
    s.fogDensity = 0.1f;
    s.fogStartDistance = 10.0f;
    s.fogEndDistance = 30.0f;
    // The factor is the share of the surface's own colour that is left. Linear is (end - distance)
    // / (end - start) held to 0..1: 25 / 20 gives 1, 10 / 20 gives 0.5 and -10 / 20 gives 0. At
    // distance 10 density times distance is 1, so both exponential modes agree; distance 20 tells
    // them apart, with an exponent of -(2 * 2) for the squared one.
    const FogCase cases[] = {
        {FogMode::Linear, 5.0f, 1.0f},
        {FogMode::Linear, 20.0f, 0.5f},
        {FogMode::Linear, 40.0f, 0.0f},
        {FogMode::Exponential, 10.0f, std::exp(-1.0f)},
        {FogMode::ExponentialSquared, 10.0f, std::exp(-1.0f)},
        {FogMode::ExponentialSquared, 20.0f, std::exp(-4.0f)},
    };
    for (const FogCase& fc : cases) {
        s.fogMode = fc.mode;
        EXPECT_NEAR(s.FogFactor(fc.distance), fc.expected, 1e-5f)
            << static_cast<int>(fc.mode) << " " << fc.distance;
    }
    s.fog = false;
    // With fog off the result is exactly 1 at any distance, although the mode and density are
    // still set.
    EXPECT_EQ(s.FogFactor(1000.0f), 1.0f);
}

TEST(RenderSettingsTest, IsAValueThatCanBeCapturedAndCompared) {
    RenderSettings live;
    live.fog = true;
    live.fogColor = Color::Red();
    // A copy, not a reference: the change to `live` on the next line must not reach it.
    const RenderSettings captured = live;
    live.fogColor = Color::Blue();
    EXPECT_NE(live, captured);
    live = captured;
    EXPECT_EQ(live, captured);
}

TEST(RenderSettingsTest, TrilightAmbientBlendsSkyEquatorAndGround) {
    RenderSettings s;
    s.ambientMode = AmbientMode::Trilight;
    s.ambientSkyColor = Color(1, 0, 0);
    s.ambientEquatorColor = Color(0, 1, 0);
    s.ambientGroundColor = Color(0, 0, 1);
    s.ambientIntensity = 0.5f;
    // The normal's height picks the colour: straight up is all sky, level all equator and straight
    // down all ground. Each is then scaled by the intensity of 0.5.
    EXPECT_EQ(s.AmbientFor(vec3::up), Color(0.5f, 0, 0));
    EXPECT_EQ(s.AmbientFor(vec3::right), Color(0, 0.5f, 0));
    EXPECT_EQ(s.AmbientFor(vec3::down), Color(0, 0, 0.5f));
    s.ambientMode = AmbientMode::Flat;
    s.ambientLight = Color(0.2f, 0.4f, 0.6f);
    EXPECT_EQ(s.AmbientFor(vec3::up), Color(0.1f, 0.2f, 0.3f));
}

}  // namespace
}  // namespace engine
