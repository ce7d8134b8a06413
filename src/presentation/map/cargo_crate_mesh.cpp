/*
 * Builds a small coloured mesh from simple solids, choosing the shape by comparing the cargo
 * kind's name with four known keys. Any other name gets a crate whose band colour comes from a
 * hash of that name, so a new kind needs no change here. Each call builds its mesh afresh.
 */
#include "presentation/map/cargo_crate_mesh.h"

#include <functional>

#include "worldmap/drawing/mesh_builder.h"

namespace sy {

namespace {

using engine::Color;

// The band stands 0.01 out from the wood on each side; faces lying in the same plane would
// flicker.
void Crate(MeshBuilder& b, const Color& wood, const Color& band) {
    b.Box({-0.24f, 0.0f, -0.24f}, {0.24f, CargoCrateMesh::HEIGHT, 0.24f}, wood);
    b.Box({-0.25f, 0.16f, -0.25f}, {0.25f, 0.24f, 0.25f}, band);
}

}  // namespace

engine::MeshData CargoCrateMesh::For(const Cargo& kind) {
    engine::MeshData d;
    MeshBuilder b(d);
    const std::string& key = kind.name();
    if (key == "CARGO_COAL") {
        b.Box({-0.26f, 0.0f, -0.26f}, {0.26f, 0.14f, 0.26f}, Color(0.45f, 0.30f, 0.18f));  // a wagon bed
        b.Peak({0.0f, 0.14f, 0.0f}, 0.3f, 0.28f, 6, Color(0.16f, 0.16f, 0.18f), Color(0.3f, 0.3f, 0.32f),
               0.8f);
    } else if (key == "CARGO_WOOD") {
        // Three rows of 0.13 reach 0.39, just under HEIGHT. The middle row is shifted by 0.06, so
        // its gap lies at x 0.04 to 0.08 while the others have theirs at -0.02 to 0.02.
        for (int row = 0; row < 3; ++row) {
            const float y = 0.13f * static_cast<float>(row);
            const float x = row == 1 ? 0.06f : 0.0f;
            b.Box({-0.26f + x, y, -0.22f}, {-0.02f + x, y + 0.13f, 0.22f}, Color(0.55f, 0.36f, 0.18f));
            b.Box({0.02f + x, y, -0.22f}, {0.26f + x, y + 0.13f, 0.22f}, Color(0.62f, 0.42f, 0.22f));
        }
    } else if (key == "CARGO_CHICKEN") {
        Crate(b, Color(0.85f, 0.72f, 0.48f), Color(0.68f, 0.52f, 0.30f));
        b.Puff({0.0f, HEIGHT + 0.06f, 0.0f}, {0.14f, 0.1f, 0.12f}, Color(0.97f, 0.96f, 0.92f));
        b.Box({0.1f, HEIGHT + 0.08f, -0.03f}, {0.16f, HEIGHT + 0.14f, 0.03f}, Color(0.85f, 0.2f, 0.15f));
    } else if (key == "CARGO_PIANO") {
        b.Box({-0.26f, 0.0f, -0.14f}, {0.26f, HEIGHT, 0.14f}, Color(0.1f, 0.08f, 0.08f));
        b.Box({-0.24f, 0.2f, -0.2f}, {0.24f, 0.25f, -0.14f}, Color(0.95f, 0.95f, 0.92f));  // the keys
    } else {
        // Goods in general: a crate whose band takes a colour of its own from the kind's name.
        static const Color bands[] = {
            {0.75f, 0.25f, 0.2f}, {0.2f, 0.45f, 0.75f}, {0.3f, 0.6f, 0.3f}, {0.8f, 0.65f, 0.15f}};
        // The remainder keeps the index inside the table. Equal names give equal hashes within one
        // run, but the standard does not promise the same value on another library, and two kinds
        // may share a band.
        const std::size_t i = std::hash<std::string>{}(key) % (sizeof(bands) / sizeof(bands[0]));
        Crate(b, Color(0.72f, 0.55f, 0.32f), bands[i]);
    }
    return d;
}

}  // namespace sy
