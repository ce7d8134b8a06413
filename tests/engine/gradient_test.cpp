// Gradients and the JSON forms of the engine's value types (which gradients are read through).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/math/gradient.h"
#include "engine/math/json.h"

using namespace engine;
using nlohmann::json;

namespace {

// Alpha is compared too. The small tolerance allows for float rounding in the blend.
void ExpectColorNear(const Color& actual, const Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-6f);
    EXPECT_NEAR(actual.g, expected.g, 1e-6f);
    EXPECT_NEAR(actual.b, expected.b, 1e-6f);
    EXPECT_NEAR(actual.a, expected.a, 1e-6f);
}

// Alpha falls from 1 at time 0 to 0 at time 1, while colour runs from red at 0.25 to blue at 0.75.
// The blue key is passed first, so the values expected below come out only if the keys are used in
// time order.
Gradient RedToBlue(GradientMode mode) {
    Gradient g;
    g.mode = mode;
    g.SetKeys({{Color::Blue(), 0.75f}, {Color::Red(), 0.25f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    return g;
}

}  // namespace

TEST(Gradient, BlendsColourAndAlphaApart) {
    const Gradient g = RedToBlue(GradientMode::Blend);
    ExpectColorNear(g.Evaluate(0.0f), {1, 0, 0, 1});  // before the first colour key: held
    // Halfway between the colour keys gives half red and half blue; alpha follows its own keys and
    // is 1 - 0.5 = 0.5.
    ExpectColorNear(g.Evaluate(0.5f), {0.5f, 0, 0.5f, 0.5f});
    // The colour has reached its last key here, but alpha still has a quarter of its way to go.
    ExpectColorNear(g.Evaluate(0.75f), {0, 0, 1, 0.25f});
    ExpectColorNear(g.Evaluate(1.0f), {0, 0, 1, 0});
    ExpectColorNear(g.Evaluate(7.0f), {0, 0, 1, 0});  // t is clamped to 0..1
    ExpectColorNear(g.Evaluate(-1.0f), {1, 0, 0, 1});
}

// In Fixed mode a time takes the value of the first key at or after it, and a time past the last
// key holds that last value. So 0.25 is still red, 0.26 is already blue, and any time after 0
// takes the alpha key at 1, which is 0.
TEST(Gradient, FixedModeTakesTheNextKeysValue) {
    const Gradient g = RedToBlue(GradientMode::Fixed);
    ExpectColorNear(g.Evaluate(0.1f), {1, 0, 0, 0});
    ExpectColorNear(g.Evaluate(0.25f), {1, 0, 0, 0});
    ExpectColorNear(g.Evaluate(0.26f), {0, 0, 1, 0});
    ExpectColorNear(g.Evaluate(0.9f), {0, 0, 1, 0});
    ExpectColorNear(g.Evaluate(0.0f), {1, 0, 0, 1});  // alpha key at 0 itself
}

// Colour and alpha fall back separately: no colour keys means white, no alpha keys means opaque. A
// single key holds at all times, so its 0.5 also applies at 0.4, before the key.
TEST(Gradient, WithoutKeysIsOpaqueWhite) {
    ExpectColorNear(Gradient().Evaluate(0.4f), Color::White());
    Gradient onlyAlpha;
    onlyAlpha.alphaKeys = {{0.5f, 0.0f}};
    ExpectColorNear(onlyAlpha.Evaluate(0.4f), {1, 1, 1, 0.5f});
}

TEST(Gradient, JsonRoundTripAndDefaults) {
    const Gradient g = RedToBlue(GradientMode::Fixed);
    const json j = g;
    // The mode is written by name, though a number is also accepted when reading, as the last
    // check shows.
    EXPECT_EQ(j["mode"], "Fixed");
    EXPECT_EQ(j.get<Gradient>(), g);

    // The keys are listed with the later time first, and both the mode and the alpha keys are left
    // out.
    const auto read = json::parse(R"({"colorKeys":[{"color":[0,1,0],"time":1},{"color":[1,1,1],"time":0}]})")
                          .get<Gradient>();
    EXPECT_EQ(read.mode, GradientMode::Blend);
    EXPECT_TRUE(read.alphaKeys.empty());
    // White at 0 and green at 1 meet halfway at (0.5, 1, 0.5); without alpha keys the result is
    // opaque.
    ExpectColorNear(read.Evaluate(0.5f), {0.5f, 1, 0.5f, 1});
    EXPECT_EQ(json::parse(R"({"mode":1})").get<Gradient>().mode, GradientMode::Fixed);
}

// The exception type tells the causes apart: an unknown mode name is out_of_range, while a value
// of the wrong JSON type is type_error.
TEST(Gradient, MalformedJsonThrows) {
    EXPECT_THROW(json::parse(R"({"mode":"Sideways"})").get<Gradient>(), json::out_of_range);
    EXPECT_THROW(json::parse(R"({"alphaKeys":[{"alpha":"high","time":0}]})").get<Gradient>(),
                 json::type_error);
    EXPECT_THROW(json::parse(R"([1, 2])").get<Gradient>(), json::type_error);
}

TEST(ValueJson, VectorsReadBothFormsAndWriteObjects) {
    const json v3 = Vector3(1, 2.5f, -3);
    // The parsed 1 and -3 are JSON integers and the written ones are floating point; the library
    // compares them by value, so they are equal.
    EXPECT_EQ(v3, json::parse(R"({"x":1,"y":2.5,"z":-3})"));
    EXPECT_EQ(json::parse("[1, 2.5, -3]").get<Vector3>(), Vector3(1, 2.5f, -3));
    EXPECT_EQ(json::parse(R"({"x":1,"y":2})").get<Vector2>(), Vector2(1, 2));
    EXPECT_EQ(json::parse(R"({"x":1,"y":2,"z":3,"w":4})").get<Vector4>(), Vector4(1, 2, 3, 4));
    EXPECT_EQ(json::parse("[4, -5]").get<Vector2Int>(), Vector2Int(4, -5));
    // 6.0 is accepted for an integer member because it has no fraction; 1.5 is refused further
    // down.
    EXPECT_EQ(json::parse(R"({"x":4,"y":-5,"z":6.0})").get<Vector3Int>(), Vector3Int(4, -5, 6));

    // Writing keeps x, y, z order where the document keeps insertion order.
    EXPECT_EQ(nlohmann::ordered_json(Vector3(1, 2, 3)).dump(), R"({"x":1.0,"y":2.0,"z":3.0})");
}

// Exact comparison is fair here: a float widened to the double that JSON stores and narrowed again
// keeps its value.
TEST(ValueJson, RoundTrips) {
    const Quaternion q = AngleAxis(30.0f, vec3::up);
    EXPECT_EQ(json(q).get<Quaternion>(), q);
    // The array form lists x, y, z and then w, so the identity ends in 1.
    EXPECT_EQ(json::parse("[0, 0, 0, 1]").get<Quaternion>(), IdentityQuaternion());
    EXPECT_EQ(json(Vector4(1, 2, 3, 4)).get<Vector4>(), Vector4(1, 2, 3, 4));
    EXPECT_EQ(json(Vector2Int(-7, 8)).get<Vector2Int>(), Vector2Int(-7, 8));

    const Color c(0.1f, 0.2f, 0.3f, 0.4f);
    EXPECT_EQ(json(c).get<Color>(), c);
    const Color32 c32(1, 128, 255, 7);
    const json j32 = c32;
    EXPECT_EQ(j32, json::parse(R"({"r":1,"g":128,"b":255,"a":7})"));
    EXPECT_EQ(j32.get<Color32>(), c32);
    const Rect r{1, 2, 30, 40};
    EXPECT_EQ(json(r).get<Rect>(), r);
    EXPECT_EQ(json::parse("[1, 2, 30, 40]").get<Rect>(), r);

    const Bounds b(Vector3(1, 2, 3), Vector3(4, 6, 8));
    const Bounds back = json(b).get<Bounds>();
    EXPECT_EQ(back.center, b.center);
    EXPECT_EQ(back.extents, b.extents);
    // Six plain numbers are the centre followed by the extents, here (1, 2, 3) and (2, 3, 4).
    EXPECT_EQ(json::parse("[1, 2, 3, 2, 3, 4]").get<Bounds>().extents, Vector3(2, 3, 4));
}

// A missing alpha means opaque in the type's own scale: 1 for Color, 255 for Color32.
TEST(ValueJson, ColoursMayLeaveOutAlpha) {
    EXPECT_EQ(json::parse("[0.5, 0.25, 1]").get<Color>(), Color(0.5f, 0.25f, 1, 1));
    EXPECT_EQ(json::parse(R"({"r":0,"g":0,"b":1})").get<Color>(), Color(0, 0, 1, 1));
    EXPECT_EQ(json::parse("[10, 20, 30]").get<Color32>(), Color32(10, 20, 30, 255));
}

TEST(ValueJson, WrongTypesThrowTypeError) {
    // An array of the wrong length counts as a wrong type. The boolean case matters because the
    // library's own conversion to float would take true as 1.
    const char* vector3Cases[] = {
        R"("1,2,3")", "3", "true", "[1, 2]", "[1, 2, 3, 4]", R"([1, "2", 3])", R"({"x":1,"y":true,"z":3})",
        "null"};
    for (const char* text : vector3Cases) {
        EXPECT_THROW(json::parse(text).get<Vector3>(), json::type_error) << text;
    }
    // A fraction is refused for integer members, where a plain conversion would cut 1.5 down to 1.
    EXPECT_THROW(json::parse("[1.5, 2]").get<Vector2Int>(), json::type_error);
    EXPECT_THROW(json::parse("[0.5, 0.5, 0.5]").get<Color32>(), json::type_error);
    EXPECT_THROW(json::parse(R"("red")").get<Color>(), json::type_error);
    EXPECT_THROW(json::parse("[1, 2, 3]").get<Bounds>(), json::type_error);
    EXPECT_THROW(json::parse("[1, 2, 3]").get<Quaternion>(), json::type_error);
}

TEST(ValueJson, MissingMembersAndBadBytesAreOutOfRange) {
    EXPECT_THROW(json::parse(R"({"x":1,"y":2})").get<Vector3>(), json::out_of_range);
    // Only alpha may be left out; a missing blue is an error.
    EXPECT_THROW(json::parse(R"({"r":1,"g":2})").get<Color>(), json::out_of_range);
    // Whole numbers outside 0..255 have the right type but the wrong range, so they give
    // out_of_range and are not wrapped into a byte.
    EXPECT_THROW(json::parse("[256, 0, 0]").get<Color32>(), json::out_of_range);
    EXPECT_THROW(json::parse("[-1, 0, 0]").get<Color32>(), json::out_of_range);
    EXPECT_THROW(json::parse(R"({"center":[0,0,0]})").get<Bounds>(), json::out_of_range);
}
