/*
 * Builds the star and pill meshes from coloured triangles and shares them between all callers.
 * Star, Fan and Dot lay triangles down through a MeshBuilder; RimmedStar and MakePill set a body a
 * little in front of a rim and hand the data to Make. Each getter keeps its meshes in
 * function-local statics, so the first call builds them and later calls return the same pointers.
 * The two event getters choose among three such meshes through ForEvent, and FillInto puts their
 * results into the manager's empty slots.
 */
#include "worldmap/drawing/stars/star_meshes.h"

#include <cmath>
#include <functional>
#include <string>

#include "engine/math/mathf.h"
#include "round/scoring/special_event_manager.h"
#include "worldmap/drawing/mesh_builder.h"

namespace sy {

namespace {

using engine::Color;
using engine::Vector3;

Vector3 Polar(float radius, float angle, float z) {
    return {radius * std::cos(angle), radius * std::sin(angle), z};
}

/// A five-pointed star of outer radius `r` (inner 0.42 r) at depth z; `tip` colours the points' ends.
void Star(MeshBuilder& b, float r, float z, const Color& body, const Color& tip) {
    const Vector3 c(0.0f, 0.0f, z);
    for (int i = 0; i < 5; ++i) {
        // The points stand 72 degrees apart, starting straight up: 90, 162, 234, 306 and 18
        // degrees. The notches lie 36 degrees to either side, so the left notch of one point is
        // the right notch of the next and the outline closes.
        const float a0 = engine::Mathf::PI * (0.5f + 0.4f * static_cast<float>(i));
        const Vector3 point = Polar(r, a0, z);
        const Vector3 left = Polar(0.42f * r, a0 + engine::Mathf::PI * 0.2f, z);
        const Vector3 right = Polar(0.42f * r, a0 - engine::Mathf::PI * 0.2f, z);
        // The point's outer third in the tip colour, the rest in the body colour.
        const Vector3 ml = left + (point - left) * 0.62f, mr = right + (point - right) * 0.62f;
        // All four triangles wind anticlockwise in XY, so the whole star faces one way. With r = 1
        // the upper point is (0, 1) and its left notch about (-0.25, 0.34); ml then lies near
        // (-0.09, 0.75), where the tip colour begins.
        b.Triangle(c, ml, left, body);
        b.Triangle(c, right, mr, body);
        b.Triangle(c, mr, ml, body);
        b.Triangle(ml, mr, point, tip);
    }
}

/// A fan of `sides` triangles around (x, y) from angle a0 to a1 (anticlockwise), radius r.
void Fan(MeshBuilder& b, float x, float y, float r, float z, float a0, float a1, int sides,
         const Color& colour) {
    // A wedge's end angle comes from the same expression as the next wedge's start, so their edges
    // meet exactly. a1 must be greater than a0, or the winding turns over and the fan faces the
    // other way.
    for (int i = 0; i < sides; ++i) {
        const float t0 = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(sides);
        const float t1 = a0 + (a1 - a0) * static_cast<float>(i + 1) / static_cast<float>(sides);
        b.Triangle({x, y, z}, {x + r * std::cos(t0), y + r * std::sin(t0), z},
                   {x + r * std::cos(t1), y + r * std::sin(t1), z}, colour);
    }
}

void Dot(MeshBuilder& b, float x, float y, float r, float z, const Color& colour) {
    Fan(b, x, y, r, z, 0.0f, 2.0f * engine::Mathf::PI, 10, colour);
}

// The data is moved on into the mesh, so a caller that passed std::move(d) must add nothing more
// through a builder on d.
std::shared_ptr<const engine::Mesh> Make(engine::MeshData data, const char* name) {
    return std::make_shared<engine::Mesh>(std::move(data), name);
}

/// A rounded pill: a box of half width hw with half discs of radius hh at both ends.
void Pill(MeshBuilder& b, float hw, float hh, float z, const Color& colour) {
    b.Quad({-hw, -hh, z}, {hw, -hh, z}, {hw, hh, z}, {-hw, hh, z}, colour);
    Fan(b, hw, 0.0f, hh, z, -0.5f * engine::Mathf::PI, 0.5f * engine::Mathf::PI, 8, colour);
    Fan(b, -hw, 0.0f, hh, z, 0.5f * engine::Mathf::PI, 1.5f * engine::Mathf::PI, 8, colour);
}

/// A large star: a rim star of radius 1 with a body star in front; `decorate` adds the event's marks.
std::shared_ptr<const engine::Mesh> RimmedStar(const char* name, Color rim, Color rimTip, Color body,
                                               Color bodyTip, float bodyRadius,
                                               const std::function<void(MeshBuilder&)>& decorate = {}) {
    engine::MeshData d;
    MeshBuilder b(d);
    // Smaller z is nearer the viewer: the body lies in front of the rim, and the marks, at -0.01,
    // in front of the body, so no two layers compete at one depth. A body radius of 0.8 leaves a
    // rim of 0.2 at the points but 0.42 * 0.2 = 0.084 at the notches.
    Star(b, 1.0f, 0.0f, rim, rimTip);
    Star(b, bodyRadius, -0.005f, body, bodyTip);
    // Calling an empty std::function throws, so stars without marks must skip this.
    if (decorate) decorate(b);
    return Make(std::move(d), name);
}

// The look of the events that have one; none for the others.
std::shared_ptr<const engine::Mesh> ForEvent(SpecialEvent::Type type,
                                             std::shared_ptr<const engine::Mesh> christmas,
                                             std::shared_ptr<const engine::Mesh> easter,
                                             std::shared_ptr<const engine::Mesh> birthday) {
    // An event that gets its own look needs a case and a parameter here, and a mesh in both event
    // getters.
    switch (type) {
        case SpecialEvent::Type::Christmas:
            return christmas;
        case SpecialEvent::Type::Easter:
            return easter;
        case SpecialEvent::Type::BirthdayOfFerrovel:
            return birthday;
        default:
            return nullptr;
    }
}
}  // namespace

std::shared_ptr<const engine::Mesh> StarMeshes::Empty() {
    static const auto mesh = RimmedStar("StarEmpty", Color(0.95f, 0.72f, 0.12f), Color(1.0f, 0.84f, 0.3f),
                                        Color(0.16f, 0.17f, 0.26f), Color(0.22f, 0.24f, 0.36f), 0.8f);
    return mesh;
}

std::shared_ptr<const engine::Mesh> StarMeshes::Disabled() {
    static const auto mesh =
        RimmedStar("StarDisabled", Color(0.55f, 0.55f, 0.58f), Color(0.62f, 0.62f, 0.65f),
                   Color(0.3f, 0.3f, 0.33f), Color(0.34f, 0.34f, 0.37f), 0.8f);
    return mesh;
}

std::shared_ptr<const engine::Mesh> StarMeshes::Earned() {
    // A single star without a rim; its radius of 0.68 stays within the 0.8 body of the empty star,
    // whose dark edge still frames it.
    static const auto mesh = [] {
        engine::MeshData d;
        MeshBuilder b(d);
        Star(b, 0.68f, 0.0f, Color(1.0f, 0.80f, 0.15f), Color(1.0f, 0.92f, 0.55f));
        return Make(std::move(d), "StarEarned");
    }();
    return mesh;
}

// The first call builds all three looks whatever the type, even when the answer is null.
std::shared_ptr<const engine::Mesh> StarMeshes::SpecialEvent(SpecialEvent::Type type) {
    // Snowflakes: a white dot at the heart and one in each arm.
    static const auto christmas =
        RimmedStar("StarChristmas", Color(0.55f, 0.80f, 0.98f), Color::White(), Color(0.10f, 0.26f, 0.50f),
                   Color(0.20f, 0.42f, 0.70f), 0.78f, [](MeshBuilder& b) {
                       Dot(b, 0.0f, 0.0f, 0.12f, -0.01f, Color::White());
                       for (int i = 0; i < 5; ++i) {
                           const Vector3 p =
                               Polar(0.45f, engine::Mathf::PI * (0.5f + 0.4f * static_cast<float>(i)), 0.0f);
                           Dot(b, p.x, p.y, 0.06f, -0.01f, Color(0.92f, 0.97f, 1.0f));
                       }
                   });
    // A band of pastel dots across the middle, as on a painted egg.
    static const auto easter = RimmedStar(
        "StarEaster", Color(0.98f, 0.72f, 0.86f), Color(0.78f, 0.93f, 0.62f), Color(0.55f, 0.36f, 0.70f),
        Color(0.66f, 0.50f, 0.82f), 0.78f, [](MeshBuilder& b) {
            const Color dots[3] = {{1.0f, 0.95f, 0.55f}, {0.62f, 0.90f, 0.95f}, {0.78f, 0.93f, 0.62f}};
            // Adding 3 keeps the index from going negative, as -2 % 3 is -2 in C++: i from -2 to 2
            // picks colours 1, 2, 0, 1, 2. Centres 0.17 apart leave 0.04 between dots of radius
            // 0.065, so none overlap at their common depth.
            for (int i = -2; i <= 2; ++i)
                Dot(b, 0.17f * static_cast<float>(i), 0.02f, 0.065f, -0.01f, dots[(i + 3) % 3]);
        });
    // A ring of candles: small flames around the heart.
    static const auto birthday =
        RimmedStar("StarBirthday", Color(1.0f, 0.45f, 0.62f), Color(1.0f, 0.85f, 0.30f),
                   Color(0.45f, 0.10f, 0.30f), Color(0.60f, 0.18f, 0.42f), 0.78f, [](MeshBuilder& b) {
                       for (int i = 0; i < 5; ++i) {
                           const Vector3 p =
                               Polar(0.28f, engine::Mathf::PI * (0.5f + 0.4f * static_cast<float>(i)), 0.0f);
                           Dot(b, p.x, p.y, 0.055f, -0.01f, Color(1.0f, 0.80f, 0.25f));
                       }
                       Dot(b, 0.0f, 0.0f, 0.08f, -0.01f, Color(1.0f, 0.96f, 0.85f));
                   });
    return ForEvent(type, christmas, easter, birthday);
}

namespace {
std::shared_ptr<const engine::Mesh> MakePill(const char* name, Color rim, Color body) {
    engine::MeshData d;
    MeshBuilder b(d);
    // Both pills share the half width 0.3 and differ only in radius, which leaves an even rim of
    // 0.5 - 0.42 = 0.08 all round, the ends included.
    Pill(b, 0.3f, 0.5f, 0.0f, rim);
    Pill(b, 0.3f, 0.42f, -0.005f, body);
    return Make(std::move(d), name);
}
}  // namespace

std::shared_ptr<const engine::Mesh> StarMeshes::Pill() {
    static const auto mesh = MakePill("Pill", Color(0.95f, 0.72f, 0.12f), Color(0.16f, 0.17f, 0.26f));
    return mesh;
}

std::shared_ptr<const engine::Mesh> StarMeshes::SpecialEventPill(SpecialEvent::Type type) {
    static const auto christmas =
        MakePill("PillChristmas", Color(0.55f, 0.80f, 0.98f), Color(0.10f, 0.26f, 0.50f));
    static const auto easter = MakePill("PillEaster", Color(0.98f, 0.72f, 0.86f), Color(0.55f, 0.36f, 0.70f));
    static const auto birthday =
        MakePill("PillBirthday", Color(1.0f, 0.45f, 0.62f), Color(0.45f, 0.10f, 0.30f));
    return ForEvent(type, christmas, easter, birthday);
}

void StarMeshes::FillInto(SpecialEventManager& manager) {
    // Slots are indexed by the event's number, with Valentines taken as the highest; a type
    // numbered above it would get no slot here.
    const std::size_t count = static_cast<std::size_t>(SpecialEvent::Type::Valentines) + 1;
    if (manager.emptyStarMeshes.size() < count) manager.emptyStarMeshes.resize(count);
    if (manager.difficultyPillMeshes.size() < count) manager.difficultyPillMeshes.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const auto type = static_cast<SpecialEvent::Type>(i);
        // Within this class SpecialEvent(type) calls the member function, while SpecialEvent::Type
        // still names the event class, because lookup before :: ignores functions. A filled slot
        // is kept and an event without a look leaves its slot null, so calling again changes
        // nothing.
        if (!manager.emptyStarMeshes[i]) manager.emptyStarMeshes[i] = SpecialEvent(type);
        if (!manager.difficultyPillMeshes[i]) manager.difficultyPillMeshes[i] = SpecialEventPill(type);
    }
}

}  // namespace sy
