/*
 * Keeps the debug overlay's two switches as 0 or 1 in the main settings and prepares what is drawn
 * from them. The switches are static and shared, while the label flag and the device id text
 * belong to an instance. Update has to run before the id is read, or the reader gets an older
 * text.
 */
#include "backend/screens/backend_debug_canvas.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "backend/back_end.h"
#include "engine/settings/settings.h"
#include "playerdata/device/persistent_device_id.h"

namespace sy {

bool BackendDebugCanvas::isShowing() {
    return engine::Settings::Main().GetInt(IS_SHOWING_KEY, 0) != 0;
}
void BackendDebugCanvas::SetIsShowing(bool showing) {
    engine::Settings::Main().SetInt(IS_SHOWING_KEY, showing ? 1 : 0);
}
bool BackendDebugCanvas::ShowEdgeProtectionDebug() {
    return engine::Settings::Main().GetInt(EDGE_PROTECTION_KEY, 0) != 0;
}
void BackendDebugCanvas::SetShowEdgeProtectionDebug(bool show) {
    engine::Settings::Main().SetInt(EDGE_PROTECTION_KEY, show ? 1 : 0);
}

void BackendDebugCanvas::ToggleShowHide() {
    SetIsShowing(!isShowing());
    // Read back from the setting just written, so the cached flag and the stored value agree.
    labelShown_ = isShowing();
}

void BackendDebugCanvas::Update() {
    // While hidden, the id text stays as it was and no device id is looked up.
    if (!isShowing()) return;
    persistentDeviceID_ =
        PersistentDeviceID::HasPreviouslyStoredDeviceID()
            ? PersistentDeviceID::GetPersistentDeviceID()
            : fmt::format("NoKeyChain [{0}]", PersistentDeviceID::GetDeviceUniqueIdentifier_Debug());
}

std::string BackendDebugCanvas::PlayfabID() {
    const BackEnd* backEnd = BackEnd::instance();
    return backEnd ? backEnd->playFabId() : BackEnd::PLAYFAB_ID_UNKNOWN;
}

std::string BackendDebugCanvas::ColourToString(const engine::Color& c) {
    // Clamping first keeps each channel at two digits: 0.5 gives 127.5, rounds to 128 and prints
    // as 80, and 1.7 prints as ff.
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return fmt::format("#{0:02x}{1:02x}{2:02x}{3:02x}", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

BackendDebugCanvas::EdgeMarker BackendDebugCanvas::SetColourOfEdge(std::int32_t edgeBits,
                                                                   std::int32_t maskRed,
                                                                   std::int32_t maskGreen,
                                                                   std::int32_t maskBlue) {
    EdgeMarker marker;
    // With masks 1, 2 and 4, edge bits of 5 give a shown marker in red plus blue. A mask of 0
    // cannot light its channel.
    marker.shown = (edgeBits & (maskRed | maskGreen | maskBlue)) != 0;
    marker.colour = engine::Color((edgeBits & maskRed) ? 1.0f : 0.0f, (edgeBits & maskGreen) ? 1.0f : 0.0f,
                                  (edgeBits & maskBlue) ? 1.0f : 0.0f, 1.0f);
    return marker;
}

}  // namespace sy
