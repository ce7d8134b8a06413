/*
 * Reads a level from JSON and refuses values outside the limits declared in the header. Parse
 * checks the root and calls Read, which goes through the tracks and obstructions; the small
 * helpers each read one kind of value and report a bad one through the reader's Fail, which ends
 * the load. Range checks are written as a negated "in range" test, because a NaN compares false
 * with everything and would slip through a plain "below or above" test.
 */
#include "track/world/level_world_data.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>

#include "engine/assets/type_registry.h"
#include "engine/math/json.h"
#include "engine/math/mathf.h"

namespace sy {

SY_REGISTER_DATA_ASSET(LevelWorldData);

namespace {

using engine::FieldReader;

/// A member that must be an object (a reader over an array element included).
void ExpectObject(const FieldReader& r) {
    // No key is passed, since the value itself is at fault and not one of its members.
    if (!r.json().is_object()) r.Fail({}, std::string("expected an object, got ") + r.json().type_name());
}

/// A float within [lo, hi].
float ReadBounded(const FieldReader& r, std::string_view key, float fallback, float lo, float hi) {
    const float v = r.Get<float>(key, fallback);
    // The fallback goes through the same test, so a default outside the bounds would fail every
    // file that leaves the key out.
    if (!(v >= lo && v <= hi)) r.Fail(key, fmt::format("expected {0} to {1}, got {2}", lo, hi, v));
    return v;
}

/// A position whose coordinates are bounded (they feed squared distances and spline sums).
void CheckPosition(const FieldReader& r, std::string_view key, const engine::Vector3& p) {
    const float limit = LevelWorldData::MAX_COORDINATE;
    for (int i = 0; i < 3; ++i) {
        // The limit itself is allowed: 10000 and -10000 pass, 10000.5 doesn't.
        if (!(std::abs(p[i]) <= limit))
            r.Fail(key, fmt::format("coordinates must lie within ±{0}, got {1}", limit, p[i]));
    }
}

void CheckCount(const FieldReader& r, std::string_view key, std::size_t count, std::size_t max) {
    if (count > max) r.Fail(key, fmt::format("at most {0} entries, got {1}", max, count));
}

float ReadFloat01(const FieldReader& r, std::string_view key, float fallback, bool required) {
    // When the value is required, the fallback argument is ignored.
    const float v = required ? r.Get<float>(key) : r.Get<float>(key, fallback);
    if (!(v >= 0.0f && v <= 1.0f)) r.Fail(key, "expected a normalised position from 0 to 1");
    return v;
}

/// "Right", "Left", ("None" when allowed) or their numbers 0, 1, (2).
int ReadHeadingValue(const FieldReader& r, std::string_view key, int fallback, bool allowNone) {
    // A missing key and an explicit null both mean the fallback.
    if (!r.Has(key) || r.json().at(std::string(key)).is_null()) return fallback;
    const nlohmann::json& v = r.json().at(std::string(key));
    const int max = allowNone ? 2 : 1;
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        if (s == "Right") return 0;
        if (s == "Left") return 1;
        if (s == "None" && allowNone) return 2;
    } else if (v.is_number_integer()) {
        // An integer for which ExactInt has no value becomes -1 and fails the range test. A number
        // written as 1.0 is not an integer to the JSON library and is refused too.
        const int n = engine::ExactInt(v).value_or(-1);
        if (n >= 0 && n <= max) return n;
    }
    // Every unmatched string, number or other type arrives here. Fail must not return, as there is
    // no value to return after it.
    r.Fail(key, allowNone ? "expected \"Right\", \"Left\" or \"None\"" : "expected \"Right\" or \"Left\"");
}

Heading ReadHeading(const FieldReader& r, std::string_view key, Heading fallback) {
    // The cast relies on the enum numbering Right as 0 and Left as 1, the values ReadHeadingValue
    // returns.
    return static_cast<Heading>(ReadHeadingValue(r, key, static_cast<int>(fallback), false));
}

OptionalHeading ReadOptionalHeading(const FieldReader& r, std::string_view key, OptionalHeading fallback) {
    return static_cast<OptionalHeading>(ReadHeadingValue(r, key, static_cast<int>(fallback), true));
}

TrackGate ReadTrackGate(const FieldReader& r) {
    ExpectObject(r);
    TrackGate g;
    // Both distances are required, whichever mode the screen later selects.
    g.SetStandardDistanceOnTrack(ReadFloat01(r, "standardDistanceOnTrack", 0.0f, true));
    g.SetExtendedDistanceOnTrack(ReadFloat01(r, "extendedDistanceOnTrack", 0.0f, true));
    g.destination = r.Get<Destination>("destination", Destination(""));
    r.Read("allowEntrances", g.allowEntrances);
    r.Read("allowExit", g.allowExit);
    r.Read("flashTrackOnError", g.flashTrackOnError);
    const auto exits = r.Array("potentialExits");
    // Counted before the entries are read, so an oversized list is refused without building it.
    CheckCount(r, "potentialExits", exits.size(), LevelWorldData::MAX_PER_TRACK);
    for (const FieldReader& e : exits) {
        ExpectObject(e);
        // Each unit of weight is an entry of the gate's shuffle bag.
        const int weight = e.Get<int>("weight");
        // A weight of 0 is accepted. With at most 64 exits of at most 1000 each, a gate's weights
        // add up to no more than 64000.
        if (weight < 0 || weight > LevelWorldData::MAX_EXIT_WEIGHT)
            e.Fail("weight", fmt::format("expected a weight from 0 to {0}", LevelWorldData::MAX_EXIT_WEIGHT));
        g.potentialExits.emplace_back(e.Get<Destination>("destination"), weight);
    }
    return g;
}

TrackSectionModifier ReadSection(const FieldReader& r) {
    ExpectObject(r);
    TrackSectionModifier m;
    // The contains test keeps operator[] from being asked for a missing key. A missing type
    // becomes a null value, which matches neither branch below and so ends in the Fail.
    const nlohmann::json& type = r.json().contains("type") ? r.json()["type"] : nlohmann::json();
    bool ok = false;
    if (type.is_string()) {
        ok = ParseSectionModifierType(type.get<std::string>(), m.type);
    } else if (const int n = engine::ExactInt(type).value_or(-1);
               type.is_number_integer() && n >= 0 && n <= 5) {
        // The upper bound 5 is the last enumerator. A new modifier type needs that bound raised, a
        // name in ParseSectionModifierType and a mention in the error text.
        m.type = static_cast<SectionModifierType>(n);
        ok = true;
    }
    if (!ok) {
        r.Fail(
            "type",
            "expected one of NO_CONNECTION, UNIFORM_SPEED, DIRECTIONAL_SPEED, NO_STOPPING, NO_CONNECTION_IN, "
            "NO_CONNECTION_OUT");
    }
    // Without a range the section keeps its default of 0 to 1, the whole track.
    if (r.Has("range")) {
        const engine::Vector2 range = r.Get<engine::Vector2>("range");
        m.range = FloatRange(range.x, range.y);
        // Equal ends are allowed: [0.4, 0.4] covers the single parameter 0.4, because Contains
        // includes both ends.
        if (!(m.range.from >= 0.0f && m.range.to <= 1.0f && m.range.from <= m.range.to)) {
            r.Fail("range", "expected [from, to] with 0 <= from <= to <= 1");
        }
    }
    m.direction = ReadHeading(r, "direction", m.direction);
    // A factor of 0 stops every train in the section for good.
    m.speedModifier = ReadBounded(r, "speedModifier", m.speedModifier, LevelWorldData::MIN_SPEED_MODIFIER,
                                  LevelWorldData::MAX_SPEED_MODIFIER);
    // Both factors are checked whatever the type, so a bad reverseSpeedModifier fails even a
    // NO_STOPPING section.
    m.reverseSpeedModifier =
        ReadBounded(r, "reverseSpeedModifier", m.reverseSpeedModifier, LevelWorldData::MIN_SPEED_MODIFIER,
                    LevelWorldData::MAX_SPEED_MODIFIER);
    return m;
}

Track::Blockage ReadBlockage(const FieldReader& r) {
    ExpectObject(r);
    Track::Blockage b;
    // Unlike a gate's distances, a blockage's position may be left out and then keeps the struct's
    // default.
    b.position = ReadFloat01(r, "position", b.position, false);
    b.radius = ReadBounded(r, "radius", b.radius, 0.0f, LevelWorldData::MAX_LENGTH);
    b.direction = ReadOptionalHeading(r, "direction", b.direction);
    return b;
}

TrackData ReadTrack(const FieldReader& r, std::size_t index) {
    ExpectObject(r);
    TrackData t;
    // The index counts from 0, so an unnamed first track is called "Track 0".
    t.name = r.Get<std::string>("name", "Track " + std::to_string(index));
    r.Read("position", t.position);
    CheckPosition(r, "position", t.position);
    t.nodes = r.Get<std::vector<engine::Vector3>>("nodes");
    if (t.nodes.size() < 2) r.Fail("nodes", "expected at least two spline nodes");
    CheckCount(r, "nodes", t.nodes.size(), LevelWorldData::MAX_NODES);
    // Sums the straight lines between neighbouring nodes: (0,0,0), (3,4,0), (3,4,12) give 5 + 12 =
    // 17. The stretch that closes a closed track is not counted.
    float length = 0.0f;
    for (std::size_t i = 0; i < t.nodes.size(); ++i) {
        // Each node is checked before it enters the sum, so the distances are computed from
        // bounded coordinates only.
        CheckPosition(r, fmt::format("nodes[{0}]", i), t.nodes[i]);
        if (i > 0) length += engine::vec3::Distance(t.nodes[i - 1], t.nodes[i]);
    }
    // Two nodes are not enough by themselves: if they coincide, the length is 0 and the track is
    // refused here.
    if (!(length >= LevelWorldData::MIN_TRACK_LENGTH)) {
        r.Fail("nodes", fmt::format("the track is {0} units long; at least {1} are needed", length,
                                    LevelWorldData::MIN_TRACK_LENGTH));
    }
    r.Read("closed", t.closed);
    r.Read("accuracy", t.accuracy);
    if (t.accuracy < 1 || t.accuracy > engine::SplineCurve::MAX_ACCURACY) {
        r.Fail("accuracy", "expected 1 to " + std::to_string(engine::SplineCurve::MAX_ACCURACY) + " steps");
    }
    t.leftGate = ReadTrackGate(r.Child("leftGate"));
    t.rightGate = ReadTrackGate(r.Child("rightGate"));
    t.extraTrackLengthAtExit =
        ReadBounded(r, "extraTrackLengthAtExit", t.extraTrackLengthAtExit, 0.0f, LevelWorldData::MAX_LENGTH);
    r.Read("meshSize", t.meshSize);
    // ReadBounded would accept its lower bound, but a mesh size of 0 must fail, hence the separate
    // test.
    if (!(t.meshSize > 0.0f && t.meshSize <= LevelWorldData::MAX_LENGTH))
        r.Fail("meshSize",
               fmt::format("expected a mesh size above 0 and at most {0}", LevelWorldData::MAX_LENGTH));
    r.Read("colour", t.colour);
    t.oneWayTrack = ReadOptionalHeading(r, "oneWayTrack", t.oneWayTrack);
    const auto blockages = r.Array("blockages");
    CheckCount(r, "blockages", blockages.size(), LevelWorldData::MAX_PER_TRACK);
    for (const FieldReader& b : blockages)
        t.blockages.push_back(ReadBlockage(b));
    const auto sections = r.Array("trackSections");
    CheckCount(r, "trackSections", sections.size(), LevelWorldData::MAX_PER_TRACK);
    for (const FieldReader& s : sections)
        t.trackSections.push_back(ReadSection(s));
    return t;
}

}  // namespace

void LevelWorldData::Read(const FieldReader& r) {
    if (!r.Has("tracks")) r.Fail("tracks", "a level needs its list of tracks");
    // Everything is collected in locals and moved into the members at the end, so a failure
    // halfway leaves the asset's earlier content untouched.
    std::vector<TrackData> readTracks;
    const auto elements = r.Array("tracks");
    CheckCount(r, "tracks", elements.size(), MAX_TRACKS);
    for (std::size_t i = 0; i < elements.size(); ++i)
        readTracks.push_back(ReadTrack(elements[i], i));
    std::vector<Obstruction> readObstructions;
    const auto obstructionElements = r.Array("obstructions");
    // Obstructions belong to the level and not to a track, so their limit is the product, 64 * 64
    // = 4096.
    CheckCount(r, "obstructions", obstructionElements.size(), MAX_TRACKS * MAX_PER_TRACK);
    for (const FieldReader& o : obstructionElements) {
        ExpectObject(o);
        Obstruction ob;
        ob.position = o.Get<engine::Vector3>("position");
        CheckPosition(o, "position", ob.position);
        ob.radius = o.Get<float>("radius");
        if (!(ob.radius > 0.0f && ob.radius <= MAX_LENGTH))
            o.Fail("radius", fmt::format("expected a radius above 0 and at most {0}", MAX_LENGTH));
        ob.scale = o.Get<float>("scale", ob.scale);
        // Radius() is read only after radius and scale are both set, so the limit also holds for
        // the scaled size.
        if (!(ob.scale > 0.0f && ob.Radius() <= MAX_LENGTH))
            o.Fail("scale",
                   fmt::format("expected a scale above 0 that keeps the radius at most {0}", MAX_LENGTH));
        readObstructions.push_back(ob);
    }
    tracks = std::move(readTracks);
    obstructions = std::move(readObstructions);
}

LevelWorldData LevelWorldData::Parse(const std::string& text, const std::string& file) {
    const nlohmann::json j = engine::ParseJsonText(text, file);
    // Checked here because Read looks up members by key and needs an object at the root.
    if (!j.is_object()) throw engine::AssetError(file, "", "expected a JSON object");
    LevelWorldData data;
    data.Read(FieldReader(j, file));
    return data;
}

}  // namespace sy
