/*
 * Checks that world-space answers stay right after direct writes to local fields, after a change
 * of parent, and when a second thread asks. The first test compares each answer with a matrix
 * rebuilt from the whole chain, and the others use worked positions or compare the two threads.
 * The local fields are public and plain, so a query has to find out for itself that something
 * above it has changed.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <thread>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using testing_support::EngineTest;

class TransformWorldTest : public EngineTest {};

// The world matrix made afresh from the local fields of the whole chain.
Matrix4x4 Expected(const Transform& t) {
    // The product applies scale first, then rotation, then translation, so a transform's own scale
    // never stretches its own position.
    Matrix4x4 m = glm::translate(Matrix4x4(1.0f), t.localPosition) * glm::mat4_cast(t.localRotation);
    m = glm::scale(m, t.localScale);
    // The parent's matrix goes on the left, so the recursion applies the child's local step before
    // those of its ancestors.
    return t.parent() ? Expected(*t.parent()) * m : m;
}

void ExpectWorldNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(TransformWorldTest, WorldQueriesFollowWritesToAnyLocalFieldUpTheChain) {
    Transform& a = GameObject::Create("A").transform();
    Transform& b = GameObject::Create("B", &a).transform();
    Transform& c = GameObject::Create("C", &b).transform();
    c.localPosition = {1, 2, 3};
    const auto check = [&] {
        // Column 3 of the matrix holds the translation, which is the world position of the local
        // origin.
        ExpectWorldNear(c.position(), Vector3(Expected(c)[3]));
        ExpectWorldNear(c.TransformPoint({1, 0, 0}), Vector3(Expected(c) * Vector4(1, 0, 0, 1)));
        ExpectWorldNear(c.InverseTransformPoint(c.position()), Vector3(0.0f));
    };
    check();
    // Each write goes straight to a public field of some object in the chain, with no call in between.
    a.localPosition = {10, 0, 0};
    check();
    b.localRotation = Euler(0, 90, 0);
    check();
    a.localScale = {2, 2, 2};
    check();
    ExpectWorldNear(c.lossyScale(), Vector3(2.0f));
    c.localPosition.y = -4;
    check();
    // A write and back again leaves the same answer as before the write.
    const Vector3 before = c.position();
    // No query runs between the two writes.
    b.localPosition.x = 5;
    b.localPosition.x = 0;
    ExpectWorldNear(c.position(), before);
}

TEST_F(TransformWorldTest, WorldQueriesFollowANewParent) {
    Transform& left = GameObject::Create("Left").transform();
    Transform& right = GameObject::Create("Right").transform();
    left.localPosition = {-100, 0, 0};
    right.localPosition = {100, 0, 0};
    Transform& child = GameObject::Create("Child", &left).transform();
    ExpectWorldNear(child.position(), {-100, 0, 0});
    // With false the local position stays (0, 0, 0), so the child moves with its parent from x =
    // -100 to x = 100.
    child.SetParent(&right, false);
    ExpectWorldNear(child.position(), {100, 0, 0});
    right.localRotation = Euler(0, 180, 0);
    child.localPosition = {10, 0, 0};
    // The half turn makes the local offset of 10 into -10, and 100 - 10 = 90.
    ExpectWorldNear(child.position(), {90, 0, 0});
    ExpectWorldNear(child.forward(), {0, 0, -1});
    child.SetParent(nullptr, false);
    ExpectWorldNear(child.position(), {10, 0, 0});
}

TEST_F(TransformWorldTest, AnotherThreadGetsTheSameAnswersWithoutTheCache) {
    Transform& a = GameObject::Create("A").transform();
    Transform& b = GameObject::Create("B", &a).transform();
    a.localPosition = {3, 4, 5};
    a.localRotation = Euler(10, 20, 30);
    b.localPosition = {1, 1, 1};
    const Vector3 here = b.position();
    const Quaternion hereRotation = b.rotation();
    Vector3 there(0.0f);
    Quaternion thereRotation;
    // The join comes before the comparison, so the results are complete and need no lock. They are
    // compared without tolerance, so both threads must arrive at identical floats.
    std::thread([&] {
        there = b.position();
        thereRotation = b.rotation();
    }).join();
    EXPECT_EQ(here, there);
    EXPECT_EQ(hereRotation, thereRotation);
}

}  // namespace
}  // namespace engine
