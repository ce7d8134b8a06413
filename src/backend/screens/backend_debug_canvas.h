#pragma once
// BackendDebugCanvas: the developer overlay of the back end, whose visibility and edge-protection markers
// are remembered in stored settings: what the overlay shows, the colours of its edge markers and the
// device id line. `BackendDebugOverlay` draws it.
#include <cstdint>
#include <string>

#include "engine/math/types.h"

namespace sy {

class BackendDebugCanvas {
  public:
    static constexpr const char* IS_SHOWING_KEY = "BackendDebugCanvasIsShowing";
    static constexpr const char* EDGE_PROTECTION_KEY = "ShowEdgeProtectionDebug";

    enum class Status : std::int32_t {
        UNINSTANTIATED = 0,
        LOGGING_IN = 1,
        READY = 2,
        DOWNLOADING = 3,
        UPLOADING = 4,
        SYNCED = 5,
        DISABLED = 6,
        UNKNOWN = 7,
    };

    /// What an edge marker shows.
    struct EdgeMarker {
        bool shown = false;
        engine::Color colour;
    };

    static bool isShowing();
    static void SetIsShowing(bool showing);
    static bool ShowEdgeProtectionDebug();
    static void SetShowEdgeProtectionDebug(bool show);

    /// Flips the stored visibility; the label shows exactly when it is on.
    void ToggleShowHide();
    bool labelShown() const { return labelShown_; }
    /// The start: the label shows exactly when the stored setting says so.
    void Start() { labelShown_ = isShowing(); }
    /// Each frame while showing: the persistent device id, or "NoKeyChain [id]" with the device's own id.
    void Update();
    const std::string& persistentDeviceID() const { return persistentDeviceID_; }
    /// The back end's player id.
    static std::string PlayfabID();

    /// "#rrggbbaa" in lower-case hexadecimal.
    static std::string ColourToString(const engine::Color& colour);
    /// Shown when the edge bits share a bit with any mask; red, green and blue by each mask in turn.
    static EdgeMarker SetColourOfEdge(std::int32_t edgeBits, std::int32_t maskRed, std::int32_t maskGreen,
                                      std::int32_t maskBlue);
    void UpdateLabel() {}

  private:
    bool labelShown_ = false;
    std::string persistentDeviceID_;
};

}  // namespace sy
