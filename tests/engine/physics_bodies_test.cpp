// Rigid bodies, forces, solid contacts and hinge joints.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/object/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

class BodiesTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The same length as the frames that Step runs, so one frame is one physics step and step
        // counts turn into time: 50 steps are one second.
        Time::SetFixedDeltaTime(0.02f);
    }
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i)
            eng().Frame(0.02);
    }
    // Makes a dynamic sphere of radius 0.5 and returns its body; the object, transform and
    // collider are reached through it. Gravity is on unless the test turns it off.
    Rigidbody& Ball(const Vector3& at, float mass = 1.0f) {
        GameObject& go = GameObject::Create("Ball");
        go.transform().SetPosition(at);
        go.AddComponent<SphereCollider>().radius = 0.5f;
        Rigidbody& rb = go.AddComponent<Rigidbody>();
        rb.mass = mass;
        return rb;
    }
    GameObject& Ground() {
        GameObject& go = GameObject::Create("Ground");
        // The box is one unit high, so its top lies at y = 0 and a ball at rest on it has its
        // centre at 0.5.
        go.transform().SetPosition({0, -0.5f, 0});
        go.AddComponent<BoxCollider>().size = {50, 1, 50};
        return go;
    }
};

TEST_F(BodiesTest, DynamicBodyFallsUnderGravityUnlessItIsOff) {
    Rigidbody& falling = Ball({0, 10, 0});
    Rigidbody& floating = Ball({5, 10, 0});
    floating.useGravity = false;
    Step(25);  // half a second
    // After 0.5 s the speed is 9.81 * 0.5 = 4.9 and the drop 0.5 * 9.81 * 0.25 = 1.23. The
    // tolerances leave room for the error of moving in 0.02 s steps.
    EXPECT_NEAR(falling.velocity().y, -9.81f * 0.5f, 0.05f);
    EXPECT_NEAR(falling.transform().position().y, 10.0f - 0.5f * 9.81f * 0.25f, 0.15f);
    EXPECT_FLOAT_EQ(floating.transform().position().y, 10.0f);
    EXPECT_NEAR(falling.sqrSpeed(), glm::dot(falling.velocity(), falling.velocity()), 1e-5f);
}

TEST_F(BodiesTest, RaysBetweenStepsFindAFallingBodyWhereItIsNow) {
    Rigidbody& rb = Ball({0, 10, 0});
    // The ball is a little lower and faster after each step, so a query that used an earlier
    // position would give itself away here.
    for (int i = 0; i < 30; ++i) {
        Step();
        const float y = rb.transform().position().y;
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(Ray({-5, y, 0}, {1, 0, 0}), hit)) << "step " << i;
        // The ray starts 5 units from the centre and meets the surface 0.5 before it.
        EXPECT_NEAR(hit.distance, 4.5f, 1e-2f);
        // A ray 0.7 above the centre passes 0.2 over the top of the ball. It would hit if the
        // physics side still held the ball at a higher place.
        EXPECT_FALSE(Physics::Raycast(Ray({-5, y + 0.7f, 0}, {1, 0, 0}), 100.0f)) << "step " << i;
    }
}

TEST_F(BodiesTest, KinematicBodyIgnoresGravityAndForces) {
    Rigidbody& rb = Ball({0, 10, 0});
    rb.isKinematic = true;
    // An impulse this large would throw the ball far up if it were applied; a kinematic body has
    // to drop it.
    rb.AddForce({0, 1000, 0}, ForceMode::Impulse);
    Step(10);
    EXPECT_EQ(rb.transform().position(), Vector3(0, 10, 0));
    // Turning dynamic hands it the velocity it was given.
    rb.isKinematic = false;
    rb.useGravity = false;
    rb.SetVelocity({2, 0, 0});
    Step(50);
    EXPECT_NEAR(rb.transform().position().x, 2.0f, 1e-3f);
}

TEST_F(BodiesTest, ForceModesScaleByMassAndStep) {
    struct Case {
        ForceMode mode;
        float expectedSpeed;  // of a 2 kg body pushed with 10 along x, after one 0.02 s step
    };
    // Force and Acceleration act over the step and so carry the factor 0.02, while the other two
    // act at once. Force and Impulse are divided by the mass of 2. The four speeds are 0.1, 0.2, 5
    // and 10.
    const Case cases[] = {
        {ForceMode::Force, 10.0f / 2.0f * 0.02f},
        {ForceMode::Acceleration, 10.0f * 0.02f},
        {ForceMode::Impulse, 10.0f / 2.0f},
        {ForceMode::VelocityChange, 10.0f},
    };
    for (const Case& c : cases) {
        Rigidbody& rb = Ball({0, 0, 0}, 2.0f);
        rb.useGravity = false;
        Step();
        rb.AddForce({10, 0, 0}, c.mode);
        Step();
        EXPECT_NEAR(rb.velocity().x, c.expectedSpeed, 1e-4f) << static_cast<int>(c.mode);
        // The next case puts its ball in the same place, so this one has to be gone before then or
        // the two would overlap.
        DestroyImmediate(&rb.gameObject());
    }
}

TEST_F(BodiesTest, TorqueSpinsAndForceAtAPointBothPushesAndSpins) {
    Rigidbody& spun = Ball({0, 0, 0});
    spun.useGravity = false;
    // Without this the spin would already have lost a little when it is compared with 5 after the
    // step.
    spun.angularDrag = 0.0f;
    spun.AddTorque({0, 5, 0}, ForceMode::VelocityChange);
    Rigidbody& hit = Ball({5, 0, 0});
    hit.useGravity = false;
    // The point is one unit above the centre, so a push along z also turns the ball about x. The
    // centre still gets the full push, as the speed of 1 below shows.
    hit.AddForceAtPosition({0, 0, 1}, {5, 1, 0}, ForceMode::VelocityChange);
    Step();
    EXPECT_NEAR(spun.angularVelocity().y, 5.0f, 1e-3f);
    EXPECT_NEAR(hit.velocity().z, 1.0f, 1e-4f);
    EXPECT_GT(glm::length(hit.angularVelocity()), 0.5f);
    // The point velocity includes the spin.
    const Vector3 rim = spun.GetPointVelocity(spun.transform().position() + Vector3(1, 0, 0));
    // Spinning at 5 about y, a point one unit out along x moves at 5 * 1 towards negative z. The
    // ball itself stands still, so all of this comes from the spin.
    EXPECT_NEAR(rim.z, -5.0f, 1e-2f);
}

TEST_F(BodiesTest, ExplosionPushesAwayAndFadesToNothingAtItsRadius) {
    Rigidbody& nearBody = Ball({2, 0, 0});
    Rigidbody& farBody = Ball({20, 0, 0});
    nearBody.useGravity = farBody.useGravity = false;
    nearBody.AddExplosionForce(10.0f, {0, 0, 0}, 10.0f, 0.0f, ForceMode::VelocityChange);
    farBody.AddExplosionForce(10.0f, {0, 0, 0}, 10.0f, 0.0f, ForceMode::VelocityChange);
    Step();
    // The push fades linearly with distance: at 2 of 10 units, 80 percent is left, a speed of 8.
    // The other ball, at 20, is outside the radius and must get exactly nothing.
    EXPECT_NEAR(nearBody.velocity().x, 10.0f * (1.0f - 2.0f / 10.0f), 1e-3f);
    EXPECT_EQ(farBody.velocity(), Vector3(0.0f));
}

TEST_F(BodiesTest, DragSlowsABody) {
    Rigidbody& rb = Ball({0, 0, 0});
    rb.useGravity = false;
    rb.drag = 3.0f;
    rb.SetVelocity({10, 0, 0});
    // One second at drag 3 leaves about 5 percent of the speed, near 0.5. The bounds ask only that
    // most of it is gone and that drag does not turn the body round.
    Step(50);
    EXPECT_LT(rb.velocity().x, 10.0f * 0.1f);
    EXPECT_GT(rb.velocity().x, 0.0f);
}

TEST_F(BodiesTest, MovingTheTransformTeleportsADynamicBody) {
    Rigidbody& rb = Ball({0, 0, 0});
    rb.useGravity = false;
    Step();
    // The new position must be taken over as it is: the body is neither pulled back to where the
    // simulation had it nor given speed by the jump, hence the exact comparison after the step.
    rb.transform().SetPosition({7, 7, 7});
    Step();
    EXPECT_EQ(rb.transform().position(), Vector3(7, 7, 7));
}

// Records solid contacts.
class ContactLog : public Behaviour, public CollisionReceiver {
  public:
    // Must be set before the first contact, since Write uses it unchecked. Several logs may share
    // one list, which then shows the calls of all of them.
    std::vector<std::string>* out = nullptr;
    Vector3 lastNormal{0.0f};
    Vector3 lastPoint{0.0f};
    void OnCollisionEnter(const Collision& c) override {
        Write("Enter", c);
        // A contact may come without points. The normal and point of the previous one are then
        // kept.
        if (!c.contacts.empty()) {
            lastNormal = c.contacts[0].normal;
            lastPoint = c.contacts[0].point;
        }
    }
    void OnCollisionExit(const Collision& c) override { Write("Exit", c); }

  private:
    // Writes the receiving object first and the one it touched in brackets, so the ball's own log
    // of landing reads Ball.Enter(Ground).
    void Write(const char* what, const Collision& c) {
        out->push_back(gameObject().name + "." + what + "(" + c.collider->gameObject().name + ")");
    }
};

TEST_F(BodiesTest, BallComesToRestOnTheGroundAndBothHearTheContact) {
    std::vector<std::string> calls;
    GameObject& ground = Ground();
    ground.AddComponent<ContactLog>().out = &calls;
    Rigidbody& ball = Ball({0, 3, 0});
    ContactLog& ballLog = ball.gameObject().AddComponent<ContactLog>();
    ballLog.out = &calls;
    // Three seconds, far more than the fall of 2.5 units takes, so the ball has time to settle.
    Step(150);
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.05f);
    EXPECT_LT(ball.sqrSpeed(), 0.01f);
    ASSERT_GE(calls.size(), 2u);
    // Which of the two objects hears first is left open, so the first pair is sorted. Later
    // entries, such as those from a small bounce, are allowed and not looked at.
    std::sort(calls.begin(), calls.begin() + 2);
    EXPECT_EQ(calls[0], "Ball.Enter(Ground)");
    EXPECT_EQ(calls[1], "Ground.Enter(Ball)");
    // The normal given to the ball points up, out of the ground and towards the receiver.
    EXPECT_NEAR(ballLog.lastNormal.y, 1.0f, 1e-2f);
    EXPECT_NEAR(ballLog.lastPoint.y, 0.0f, 0.15f);  // at first touch, a fast ball is a little in

    // Lifting it off ends the contact.
    calls.clear();
    // Gravity goes off first, so that the lifted ball cannot fall back. The cleared list then
    // holds the two exits and nothing else.
    ball.useGravity = false;
    ball.transform().SetPosition({0, 5, 0});
    Step();
    std::sort(calls.begin(), calls.end());
    EXPECT_EQ(calls, (std::vector<std::string>{"Ball.Exit(Ground)", "Ground.Exit(Ball)"}));
}

TEST_F(BodiesTest, KinematicBodyPushesADynamicOne) {
    GameObject& wall = GameObject::Create("Wall");
    wall.transform().SetPosition({-2, 0, 0});
    wall.AddComponent<BoxCollider>();
    wall.AddComponent<Rigidbody>().isKinematic = true;
    Rigidbody& ball = Ball({0, 0, 0});
    ball.useGravity = false;
    // The wall goes 4 units in steps of 0.1, from x = -2 to 2, through the place where the ball
    // rests. The ball can only end beyond 1 if it was pushed ahead.
    for (int i = 0; i < 40; ++i) {
        wall.transform().Translate({0.1f, 0, 0}, true);
        Step();
    }
    EXPECT_GT(ball.transform().position().x, 1.0f);
}

TEST_F(BodiesTest, BodyWithAChildColliderRotatesAboutItself) {
    GameObject& root = GameObject::Create("Root");
    Rigidbody& rb = root.AddComponent<Rigidbody>();
    rb.useGravity = false;
    GameObject& arm = GameObject::Create("Arm", &root.transform());
    arm.transform().localPosition = {2, 0, 0};
    arm.AddComponent<BoxCollider>();
    rb.SetAngularVelocity({0, 1, 0});
    Step(50);  // one radian about y
    // Turning (2, 0, 0) by one radian about y gives x = 1.08 and z = -1.68. A body that turned
    // about the centre of its collider, two units out, would leave the arm at x = 2.
    EXPECT_NEAR(arm.transform().position().x, 2.0f * std::cos(1.0f), 0.05f);
    EXPECT_NEAR(arm.transform().position().z, -2.0f * std::sin(1.0f), 0.05f);

    // Rays find the part itself, not just its body.
    const Vector3 at = arm.transform().position();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray(at + Vector3(0, 10, 0), vec3::down), hit));
    EXPECT_EQ(hit.collider.Get(), arm.GetComponent<BoxCollider>());
    // The collider belongs to the child and the body to its parent, so the hit has to look up the
    // hierarchy for the body.
    EXPECT_EQ(hit.rigidbody(), &rb);
}

TEST_F(BodiesTest, RemovingTheBodyLeavesItsCollidersStatic) {
    Rigidbody& rb = Ball({0, 5, 0});
    GameObject& zone = GameObject::Create("Zone");
    zone.AddComponent<BoxCollider>().isTrigger = true;
    zone.AddComponent<Rigidbody>().isKinematic = true;
    Step(3);
    // Taken before the body is destroyed, because the reference to the body can't be used after
    // that. Only the component goes; the object and its collider stay.
    GameObject& ball = rb.gameObject();
    DestroyImmediate(&rb);
    Step(10);
    EXPECT_LT(ball.transform().position().y, 5.0f);
    // Compared exactly over ten more steps: the ball had fallen a little while it had a body, and
    // must not move at all without one.
    const float y = ball.transform().position().y;
    Step(10);
    EXPECT_EQ(ball.transform().position().y, y) << "no body, no fall";
    EXPECT_TRUE(Physics::Raycast(Ray({0, 20, 0}, vec3::down), 100.0f));
    // The same removal for a trigger with a kinematic body. The step after it only has to run
    // through.
    DestroyImmediate(zone.GetComponent<Rigidbody>());
    Step();
}

// --- hinge joints --------------------------------------------------------------------------------------

class JointsTest : public BodiesTest {
  protected:
    // A 1 kg ball hanging one unit below a hinge to the world, turning about z.
    HingeJoint& Hang(float breakForce, float breakTorque = std::numeric_limits<float>::infinity()) {
        // The ball's centre is at the origin and the anchor one unit above it, so the hinge point
        // is (0, 1, 0) in the world. With no connected body set, the joint holds to the world.
        Rigidbody& rb = Ball({0, 0, 0});
        HingeJoint& j = rb.gameObject().AddComponent<HingeJoint>();
        j.anchor = {0, 1, 0};
        j.axis = {0, 0, 1};
        j.breakForce = breakForce;
        j.breakTorque = breakTorque;
        j.onJointBreak.Subscribe(j.id(), [this](float f) { breaks.push_back(f); });
        return j;
    }
    // Receives the force from every joint made by Hang in the same test, so its size counts the
    // breaks of all of them together.
    std::vector<float> breaks;
};

TEST_F(JointsTest, HingeHoldsItsLoadBelowTheBreakForce) {
    HingeJoint& j = Hang(20.0f);
    Step(50);
    EXPECT_FALSE(j.isBroken());
    EXPECT_TRUE(breaks.empty());
    EXPECT_NEAR(j.gameObject().transform().position().y, 0.0f, 0.05f);
    // At rest the joint carries just the weight, 1 kg * 9.81, about half of its break force of 20.
    EXPECT_NEAR(glm::length(j.currentForce()), 9.81f, 0.5f);
}

TEST_F(JointsTest, HingeBreaksOnceWhenTheForcePassesTheBreakForce) {
    HingeJoint& j = Hang(20.0f);
    // The joint destroys itself when it breaks, so it is watched through a handle, and the body is
    // fetched while the joint can still be asked for it.
    Ref<HingeJoint> ref(j);
    Rigidbody& rb = *j.GetComponent<Rigidbody>();
    Step(5);
    // The joint would have to hold about 2000 against its limit of 20, so this one step must break
    // it.
    rb.AddForce({0, -2000, 0});
    Step();
    ASSERT_EQ(breaks.size(), 1u);
    EXPECT_GT(breaks[0], 20.0f);
    EXPECT_FALSE(ref.IsAlive()) << "a broken joint destroys itself";
    // Half a second of free fall is more than 1.2 units by itself, enough to pass -1. The number
    // of breaks must still be one.
    Step(25);
    EXPECT_EQ(breaks.size(), 1u);
    EXPECT_LT(rb.transform().position().y, -1.0f) << "the body falls free";
}

TEST_F(JointsTest, HingeBreaksOnTorqueAcrossItsAxisButSpinsFreelyAboutIt) {
    HingeJoint& free = Hang(std::numeric_limits<float>::infinity(), 5.0f);
    free.GetComponent<Rigidbody>()->useGravity = false;
    // Ten times the break torque, but along the hinge's own axis. The joint does not resist
    // turning there, so it carries no load and must not break.
    free.GetComponent<Rigidbody>()->AddTorque({0, 0, 50});
    Step(3);
    EXPECT_TRUE(breaks.empty());
    EXPECT_GT(std::abs(free.GetComponent<Rigidbody>()->angularVelocity().z), 0.1f);

    GameObject& other = GameObject::Create("Far");
    other.transform().SetPosition({10, 0, 0});
    HingeJoint& stiff = Hang(std::numeric_limits<float>::infinity(), 5.0f);
    // Hang builds every joint at the origin, where the first one still is, so this one is moved
    // well away before anything is stepped.
    stiff.transform().SetPosition({10, 0, 0});
    stiff.GetComponent<Rigidbody>()->useGravity = false;
    Step();
    // This torque is about x, across the hinge's axis, so the joint has to resist it and passes
    // its limit. The list was empty after the first half, so the single entry counted below comes
    // from here.
    stiff.GetComponent<Rigidbody>()->AddTorque({500, 0, 0});
    Step();
    EXPECT_EQ(breaks.size(), 1u);
}

TEST_F(JointsTest, ConnectedBodiesSwingTogether) {
    Rigidbody& top = Ball({0, 0, 0});
    HingeJoint& pin = top.gameObject().AddComponent<HingeJoint>();
    pin.anchor = {0, 1, 0};
    pin.axis = {0, 0, 1};
    Rigidbody& bottom = Ball({0, -2, 0});
    HingeJoint& link = bottom.gameObject().AddComponent<HingeJoint>();
    // The link's anchor is one unit above the lower ball, at (0, -1, 0), which is also one unit
    // below the upper one. That makes a straight chain hanging from the pin at (0, 1, 0).
    link.connectedBody = &top;
    link.anchor = {0, 1, 0};
    link.axis = {0, 0, 1};
    link.enableCollision = true;
    // Only the upper ball is pushed. Whatever sideways movement the lower one shows at the end has
    // come through the link.
    top.SetVelocity({3, 0, 0});
    Step(20);
    // The chain holds together: the top stays one unit from the pin, and the link point is one point of
    // both bodies.
    EXPECT_NEAR(glm::length(top.transform().position() - Vector3(0, 1, 0)), 1.0f, 0.05f);
    // The link point worked out from each body in turn, one unit up from the lower and one unit
    // down from the upper. The distance between the two results is how far the joint has come
    // apart.
    const Vector3 onBottom = bottom.transform().TransformPoint({0, 1, 0});
    const Vector3 onTop = top.transform().TransformPoint({0, -1, 0});
    EXPECT_NEAR(glm::length(onBottom - onTop), 0.0f, 0.05f);
    EXPECT_GT(bottom.transform().position().x, 0.1f);
}

}  // namespace
