/*
 * Pins the exact JSON text written for vectors, colours, bounds and records, and what reading
 * gives back. Deserialize returns an empty optional when the text does not fit the type, while
 * DeserializeOrInstantiate falls back to a default object. Tests that provoke a failure first set
 * up a log capture, and some also check the level and text of the message.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "core/utils/json_helper.h"
#include "engine/log/log.h"

using namespace sy;
using engine::Color;
using engine::Color32;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {

// The non-empty default name lets a test tell a default-built record from one that was read.
struct Record {
    std::string name = "fresh";
    Vector3 position{0.0f};
};

// Templated on the JSON type so that it works with both ordered and plain nlohmann objects. In an
// ordered object the assignment order becomes the output order.
template <typename J>
void to_json(J& j, const Record& r) {
    j = J::object();
    j["name"] = r.name;
    // Goes through the helper so that nested vectors get the same member order and short floats as
    // top-level ones.
    j["position"] = JsonHelper::ToJson(r.position);
}
template <typename J>
void from_json(const J& j, Record& r) {
    // at() throws on a missing member, so an incomplete record fails to read and does not keep its
    // defaults.
    r.name = j.at("name").template get<std::string>();
    r.position = VectorConverter::ReadJson<Vector3>(j.at("position"));
}

TEST(JsonHelperTest, VectorsAreCompactObjectsWithMembersInOrder) {
    EXPECT_EQ(JsonHelper::Serialize(Vector3(1.0f, 2.5f, -3.0f)), R"({"x":1.0,"y":2.5,"z":-3.0})");
    EXPECT_EQ(JsonHelper::Serialize(Vector2(0.5f, 4.0f)), R"({"x":0.5,"y":4.0})");
    // w comes last, which shows that members keep insertion order; sorted keys would put it first.
    EXPECT_EQ(JsonHelper::Serialize(Vector4(1, 2, 3, 4)), R"({"x":1.0,"y":2.0,"z":3.0,"w":4.0})");
}

// Widened to double, 0.1f would print as 0.10000000149011612. JSON has no number for NaN or
// infinity, so both become null.
TEST(JsonHelperTest, FloatsAreWrittenInTheirShortestSinglePrecisionForm) {
    EXPECT_EQ(JsonHelper::Serialize(Vector2(0.1f, 1.0f / 3.0f)), R"({"x":0.1,"y":0.33333334})");
    EXPECT_EQ(JsonHelper::Serialize(0.7f), "0.7");
    EXPECT_EQ(JsonHelper::Serialize(std::numeric_limits<float>::quiet_NaN()), "null");
    EXPECT_EQ(JsonHelper::Serialize(std::numeric_limits<float>::infinity()), "null");
}

TEST(JsonHelperTest, ShortestFloatsReadBackExactly) {
    for (float f : {0.1f, 1.0f / 3.0f, 123456.79f, 1e-7f, -2.75e20f}) {
        const auto v = JsonHelper::Deserialize<Vector2>(JsonHelper::Serialize(Vector2(f, -f)));
        ASSERT_TRUE(v);
        // Compared exactly, not within a tolerance: the short text must still identify the same
        // float.
        EXPECT_EQ(v->x, f);
        EXPECT_EQ(v->y, -f);
    }
}

TEST(JsonHelperTest, IntegerMembersReadAsTheSameValue) {
    EXPECT_EQ(JsonHelper::Deserialize<Vector3>(R"({"x":2,"y":-1,"z":0})"), Vector3(2.0f, -1.0f, 0.0f));
}

TEST(JsonHelperTest, AMissingMemberFailsTheRead) {
    engine::LogCapture log;
    EXPECT_EQ(JsonHelper::Deserialize<Vector3>(R"({"x":1,"y":2})"), std::nullopt);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "JSON text does not hold the expected type"), 1);
}

TEST(JsonHelperTest, ColoursAsFloatsAndColour32AsBytes) {
    EXPECT_EQ(JsonHelper::Serialize(Color(1.0f, 0.5f, 0.25f, 0.0f)), R"({"r":1.0,"g":0.5,"b":0.25,"a":0.0})");
    const Color32 c(255, 128, 0, 7);
    const std::string text = JsonHelper::Serialize(c);
    EXPECT_EQ(text, R"({"r":255,"g":128,"b":0,"a":7})");
    EXPECT_EQ(JsonHelper::Deserialize<Color32>(text), c);  // round trip keeps the bytes
    EXPECT_EQ(JsonHelper::Deserialize<Color>(R"({"r":0.1,"g":0.2,"b":0.3,"a":0.4})"),
              Color(0.1f, 0.2f, 0.3f, 0.4f));
}

// 256 is over the byte range and 0.5 is not a whole number. Both fail the read; neither is clamped
// or rounded.
TEST(JsonHelperTest, Colour32MembersMustBeBytes) {
    engine::LogCapture log;
    EXPECT_EQ(JsonHelper::Deserialize<Color32>(R"({"r":256,"g":0,"b":0,"a":0})"), std::nullopt);
    EXPECT_EQ(JsonHelper::Deserialize<Color32>(R"({"r":0.5,"g":0,"b":0,"a":0})"), std::nullopt);
}

TEST(JsonHelperTest, RecordsWriteNestedVectorsInTheSameForm) {
    Record r{"depot", Vector3(0.1f, 0.0f, -1.5f)};
    const std::string text = JsonHelper::Serialize(r);
    EXPECT_EQ(text, R"({"name":"depot","position":{"x":0.1,"y":0.0,"z":-1.5}})");
    const auto back = JsonHelper::Deserialize<Record>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, "depot");
    EXPECT_EQ(back->position, r.position);
}

TEST(JsonHelperTest, TextOfAnotherTypeGivesNoneAndNullGivesAFreshObject) {
    engine::LogCapture log;
    EXPECT_EQ(JsonHelper::Deserialize<Vector3>(R"({"r":1,"g":1,"b":1,"a":1})"), std::nullopt);
    EXPECT_FALSE(JsonHelper::Deserialize<Record>("null"));
    EXPECT_EQ(JsonHelper::DeserializeOrInstantiate<Record>("null").name, "fresh");
    EXPECT_EQ(JsonHelper::DeserializeOrInstantiate<Record>(R"([1,2])").name, "fresh");
}

TEST(JsonHelperTest, TextThatIsNotJsonIsLoggedAsAnError) {
    engine::LogCapture log;
    EXPECT_EQ(JsonHelper::DeserializeOrInstantiate<Record>("{\"name\":").name, "fresh");
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Could not read JSON text"), 1);
    // This text is well formed, but 1e400 is beyond the range of a double, so the parser rejects
    // it and it is logged like broken text.
    EXPECT_EQ(JsonHelper::DeserializeOrInstantiate<Record>(R"({"name": "x", "n": 1e400})").name, "fresh");
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Could not read JSON text"), 2);
}

TEST(JsonHelperTest, PrettyPrintingIsOffByDefault) {
    EXPECT_FALSE(JsonHelper::MakeWriterSettings().prettyPrint);
    JsonWriterSettings pretty;
    pretty.prettyPrint = true;
    EXPECT_NE(JsonHelper::Serialize(Vector2(1, 2), pretty).find('\n'), std::string::npos);
}

TEST(JsonHelperTest, BoundsAndLayerMaskConverters) {
    // The constructor takes centre and full size, while the extents are half the size: 2, 4, 6 is
    // written as 1, 2, 3.
    const engine::Bounds b(Vector3(1, 2, 3), Vector3(2, 4, 6));
    const OrderedJson j = BoundsConverter::WriteJson(b);
    EXPECT_EQ(j.dump(), R"({"cx":1.0,"cy":2.0,"cz":3.0,"ex":1.0,"ey":2.0,"ez":3.0})");
    const engine::Bounds back = BoundsConverter::ReadJson(j);
    EXPECT_EQ(back.center, b.center);
    EXPECT_EQ(back.extents, b.extents);
    EXPECT_EQ(LayerMaskConverter::WriteJson(1 << 12).dump(), R"({"value":4096})");
    // -1 has every bit set, so the mask must be read as a signed integer.
    EXPECT_EQ(LayerMaskConverter::ReadJson(OrderedJson::parse(R"({"value":-1})")), -1);
}

}  // namespace
