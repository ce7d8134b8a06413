/*
 * Holds the wanted frame rate for the whole process; negative requests become 0.
 */
#include "engine/app/frame_rate.h"

namespace engine {

namespace {
int g_targetFrameRate = 0;
}

int FrameRate::targetFrameRate() {
    return g_targetFrameRate;
}

void FrameRate::SetTargetFrameRate(int fps) {
    g_targetFrameRate = fps > 0 ? fps : 0;
}

}  // namespace engine
