#pragma once
// QualitySettings: the engine's quality presets, chosen by index. A preset says how the frame is drawn:
// whether the sun casts shadows and how fine its shadow map is. The game picks the preset for the
// device's capability; the scene renderer reads the one in force every frame, so a change shows at once.
#include <span>
#include <string>

namespace engine {

struct QualityLevel {
    std::string name;
    /// Texels along each edge of the sun's shadow map; 0: no shadows.
    int shadowResolution = 0;
};

class QualitySettings {
  public:
    /// The presets, lowest first: "Fastest" (no shadows), "Fast", "Good", "Beautiful".
    static std::span<const QualityLevel> levels();
    /// The index in force ("Good" until one is chosen).
    static int GetQualityLevel();
    /// Chooses a preset; an index outside the list is clamped into it.
    static void SetQualityLevel(int index);
    static const QualityLevel& current();
};

}  // namespace engine
