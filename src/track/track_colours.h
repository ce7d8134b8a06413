#pragma once
// TrackColours: the one table of colours and materials per destination (exit platforms, stop/go lights,
// track highlights, highlight arrows, particle and direction colours). The game settings name the table in
// use ("trackColourData").
//
// A material entry is authored as {"destination": "1", "shader": "Standard", "color": [r, g, b, a]};
// the shader defaults to "Standard".
#include <memory>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/math/types.h"
#include "track/destinations/destination.h"
#include "track/destinations/destination_pairs.h"

namespace engine {
class Material;
}

namespace sy {

class TrackColours : public engine::DataAsset {
  public:
    /// The kinds of object that take a colour or material from the table.
    enum class Model : int {
        Train = 0,
        Track = 1,
        StopGoIndicator = 2,
        ExitPlatform = 3,
        TrackHighlight = 4,
        TrackArrowsHighlight = 5,
    };

    std::vector<DestinationMaterialPair> exitPlatformMaterials;
    std::vector<DestinationMaterialPair> stopGoIndicatorMaterials;
    std::vector<DestinationMaterialPair> trackHighlightMaterials;
    std::vector<DestinationMaterialPair> trackArrowHighlightMaterials;
    std::vector<DestinationColorPair> trackParticleColors;

    /// The colour given where the table has none.
    static engine::Color MissingColour() { return engine::Color(1.0f, 0.0f, 1.0f, 1.0f); }

    /// The material list of a model; none for Train and Track.
    const std::vector<DestinationMaterialPair>* GetArrayForModelType(Model model) const;
    /// The wildcard takes the first entry; otherwise the first entry for the destination; none when there
    /// is no such entry.
    std::shared_ptr<engine::Material> GetMaterialForObject(Model model, const Destination& destination) const;
    /// As above from the colour list; magenta when there is no entry.
    engine::Color GetDirectionColorForObject(const Destination& destination) const;
    /// The colour of the destination's exit sign in a round: its exit platform's material, else its
    /// direction colour.
    engine::Color GetSignColour(const Destination& destination) const;

    void Read(const engine::FieldReader& r) override;
};

}  // namespace sy
