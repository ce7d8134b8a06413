/*
 * Keeps one process-wide orientation record that each request updates in place, so flags a branch
 * does not set carry over from earlier requests.
 */
#include "core/device_utils.h"

namespace sy {
namespace {
OrientationRequest& Request() {
    static OrientationRequest request;  // the device's one orientation setting
    return request;
}
}  // namespace

void DeviceUtils::SetRequiresLandscape(bool requiresLandscape) {
    OrientationRequest& r = Request();
    ++r.requests;
    r.landscapeLeft = true;
    r.landscapeRight = true;
    // Cleared first, so a turn recorded by an earlier request does not outlive it.
    r.turnedTo.reset();
    if (requiresLandscape) {
        r.portrait = false;
        r.portraitUpsideDown = false;
        const engine::ScreenOrientation now = engine::Screen::orientation();
        // A screen already on either landscape side keeps that side, and no turn is recorded.
        if (now != engine::ScreenOrientation::LandscapeLeft &&
            now != engine::ScreenOrientation::LandscapeRight) {
            r.turnedTo = engine::ScreenOrientation::LandscapeLeft;
        }
    } else {
        r.portrait = true;
    }
    r.autorotate = true;
}

const OrientationRequest& DeviceUtils::deviceOrientation() {
    return Request();
}

void DeviceUtils::ResetForTest() {
    Request() = OrientationRequest{};
}

}  // namespace sy
