/*
 * Draws six 64-pixel icons, one for each pair of sides, when Instance is first called, and serves
 * them from then on. The constructor has Draw paint each icon into an image by measuring every
 * pixel's distance from the middle line of the band. GetSprite finds an icon by its connection;
 * GetIcon and GetCombinedIcon both go through it, and the latter adds several icons into a new
 * texture.
 */
#include "worldmap/drawing/tiles/tile_connection_icons.h"

#include <algorithm>
#include <cmath>

#include "worldmap/square_grid_connection_utils.h"

namespace sy {

namespace {

constexpr engine::Color32 BED{92, 58, 32, 255};
constexpr float HALF_WIDTH = 7.0f;

/// The middle of a side of the icon, in pixels.
engine::Vector2 SideMiddle(CompassDirection d) {
    const float s = static_cast<float>(TileConnectionIcons::ICON_SIZE), h = s * 0.5f;
    switch (d) {
        case CompassDirection::NORTH:
            return {h, s};
        case CompassDirection::EAST:
            return {s, h};
        case CompassDirection::SOUTH:
            return {h, 0.0f};
        default:
            return {0.0f, h};
    }
}

float DistanceToSegment(engine::Vector2 p, engine::Vector2 a, engine::Vector2 b) {
    const engine::Vector2 ab = b - a;
    // Clamping t holds the nearest point between the two ends. a and b must differ, or this
    // divides zero by zero.
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t));
}

engine::Image Draw(const SquareGridConnection& c) {
    const int n = TileConnectionIcons::ICON_SIZE;
    engine::Image image(n, n, {0, 0, 0, 0});
    const engine::Vector2 a = SideMiddle(c.from), b = SideMiddle(c.to);
    // Opposite side middles lie 64 pixels apart and adjacent ones about 45, so a limit of 57.6
    // tells them apart. For a curve from NORTH (32, 64) to EAST (64, 32) no coordinate is 0, so
    // the corner is (64, 64), and a radius of 32 passes through both middles.
    const bool straight = glm::length(a - b) > static_cast<float>(n) * 0.9f;
    // A curve is a quarter circle round the corner its two sides meet at.
    const engine::Vector2 corner{a.x == 0.0f || b.x == 0.0f ? 0.0f : static_cast<float>(n),
                                 a.y == 0.0f || b.y == 0.0f ? 0.0f : static_cast<float>(n)};
    const float radius = static_cast<float>(n) * 0.5f;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Distances are taken from pixel centres. Cover is full up to d = 6.5 and gone at 7.5:
            // in the NORTH to SOUTH icon the column x = 25 has its centre at 25.5, so d = 6.5 and
            // it is solid, while x = 24 stays clear. The band is thus 14 columns wide, 25 to 38.
            const engine::Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            const float d =
                straight ? DistanceToSegment(p, a, b) : std::abs(glm::length(p - corner) - radius);
            // A soft edge of one pixel, so the band reads smoothly at small sizes.
            const float cover = std::clamp(HALF_WIDTH + 0.5f - d, 0.0f, 1.0f);
            if (cover > 0.0f)
                image.SetPixel(x, y, {BED.r, BED.g, BED.b, static_cast<std::uint8_t>(255.0f * cover)});
        }
    return image;
}

}  // namespace

const TileConnectionIcons& TileConnectionIcons::Instance() {
    static const TileConnectionIcons icons;
    return icons;
}

TileConnectionIcons::TileConnectionIcons() {
    using D = CompassDirection;
    // Each pair stands here in one direction only; GetSprite leaves it to Equals to match a
    // connection given the other way round.
    const SquareGridConnection all[] = {{D::NORTH, D::SOUTH}, {D::EAST, D::WEST},  {D::NORTH, D::EAST},
                                        {D::EAST, D::SOUTH},  {D::SOUTH, D::WEST}, {D::WEST, D::NORTH}};
    for (const SquareGridConnection& c : all) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = "TileIcon_" + c.ToCompressedString();
        sprite->texture = std::make_shared<engine::Texture2D>(Draw(c));
        icons.push_back({c, std::move(sprite)});
    }
}

std::shared_ptr<engine::Sprite> TileConnectionIcons::GetSprite(const SquareGridConnection& connection) const {
    for (const Icon& i : icons)
        if (SquareGridConnectionUtils::Equals(i.connection, connection)) return i.icon;
    return nullptr;
}

std::shared_ptr<engine::Texture> TileConnectionIcons::GetIcon(const SquareGridConnection& connection) const {
    const auto sprite = GetSprite(connection);
    return sprite ? sprite->texture : nullptr;
}

std::shared_ptr<engine::Texture2D> TileConnectionIcons::GetCombinedIcon(
    const std::vector<SquareGridConnection>& connections, engine::Color32 background) const {
    engine::Image sum;
    bool made = false;
    for (const SquareGridConnection& c : connections) {
        const auto sprite = GetSprite(c);
        const auto* texture =
            sprite ? dynamic_cast<const engine::Texture2D*>(sprite->texture.get()) : nullptr;
        if (!texture) continue;
        const engine::Image& icon = texture->image();
        if (!made) {
            // The first icon found sets the size and lays the background, so connections without
            // an icon before it do no harm.
            sum = engine::Image(icon.width, icon.height, background);
            made = true;
        }
        for (std::size_t p = 0; p < sum.pixels.size() && p < icon.pixels.size(); ++p) {
            // The sum is made in int and capped, because a byte would wrap. Where two solid bands
            // cross on the default background, red becomes 92 + 92 = 184 and alpha stays at 255,
            // so the crossing is brighter than either band. A connection listed twice is added
            // twice.
            auto add = [](std::uint8_t x, std::uint8_t y) {
                return static_cast<std::uint8_t>(std::min(255, static_cast<int>(x) + static_cast<int>(y)));
            };
            engine::Color32& s = sum.pixels[p];
            const engine::Color32& i = icon.pixels[p];
            s = {add(s.r, i.r), add(s.g, i.g), add(s.b, i.b), add(s.a, i.a)};
        }
    }
    return made ? std::make_shared<engine::Texture2D>(std::move(sum)) : nullptr;
}

}  // namespace sy
