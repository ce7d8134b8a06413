/*
 * Hands full screen requests to Screen, with no window to ask first.
 */
#include "engine/app/null_window_driver.h"

#include "engine/app/screen.h"

namespace engine {

void NullWindowDriver::SetFullScreen(bool on) {
    Screen::SetFullScreen(on);
}

}  // namespace engine
