/*
 * Keeps a fixed list of presets and one program-wide index into it. SetQualityLevel clamps what it
 * stores, which lets current() index the list without a check of its own.
 */
#include "engine/render/device/quality_settings.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {
const std::array<QualityLevel, 4> kQualityPresets{{
    {"Fastest", 0},
    {"Fast", 512},
    {"Good", 1024},
    {"Beautiful", 2048},
}};

int& QualityIndex() {
    static int index = 2;  // "Good"
    return index;
}
}  // namespace

std::span<const QualityLevel> QualitySettings::levels() {
    return kQualityPresets;
}

int QualitySettings::GetQualityLevel() {
    return QualityIndex();
}

void QualitySettings::SetQualityLevel(int index) {
    // Four presets give a range of 0 to 3, so 9 becomes 3 and -1 becomes 0.
    QualityIndex() = std::clamp(index, 0, static_cast<int>(kQualityPresets.size()) - 1);
}

const QualityLevel& QualitySettings::current() {
    return kQualityPresets[static_cast<std::size_t>(QualityIndex())];
}

}  // namespace engine
