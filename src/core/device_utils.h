#pragma once
// DeviceUtils: what the game asks of the device — the allowed screen orientations and the platform.
//
// A desktop window cannot turn, so the orientation request is only recorded (deviceOrientation() says what
// a phone would have been told); the desktop build counts as Android, as the editor does, so content made
// for Android shows.
#include <optional>

#include "engine/app/screen.h"

namespace sy {

struct OrientationRequest {
    bool portrait = true;
    bool portraitUpsideDown = false;
    bool landscapeLeft = true;
    bool landscapeRight = true;
    bool autorotate = true;
    /// The orientation the screen was turned to, when the request turned it.
    std::optional<engine::ScreenOrientation> turnedTo;
    int requests = 0;  // how many requests were made since the start

    bool operator==(const OrientationRequest&) const = default;
};

class DeviceUtils {
  public:
    enum class Platforms : int { Android = 0, IOS = 1, Desktop = 2 };

    /// Landscape is always allowed; a required landscape forbids portrait and turns a portrait screen to
    /// landscape-left; otherwise upright portrait is allowed too. The screen then rotates freely within that.
    static void SetRequiresLandscape(bool requiresLandscape);
    /// The last request (desktop: recorded only).
    static const OrientationRequest& deviceOrientation();
    static void ResetForTest();

    /// The platform the game runs on; the desktop build stands in for Android.
    static Platforms GetActivePlatform() { return Platforms::Android; }
};

}  // namespace sy
