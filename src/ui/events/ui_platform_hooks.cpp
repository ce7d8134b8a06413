/*
 * Keeps one shared set of optional service callbacks and wraps the queries among them with an
 * answer for when they are unset.
 */
#include "ui/events/ui_platform_hooks.h"

namespace sy {

UIPlatformHooks& UIPlatformHooks::Get() {
    static UIPlatformHooks hooks;
    return hooks;
}

void UIPlatformHooks::Reset() {
    // The two login events are separate statics, so their subscribers survive this.
    Get() = {};
}

engine::Event<>& UIPlatformHooks::OnSocialLoggedIn() {
    static engine::Event<> e;
    return e;
}

engine::Event<>& UIPlatformHooks::OnSocialLoginFailed() {
    static engine::Event<> e;
    return e;
}

namespace {
// The fallback stands in for an unset hook only; a hook that answers false is believed. Calling an
// empty std::function would throw.
bool Ask(const std::function<bool()>& f, bool fallback) {
    return f ? f() : fallback;
}
}  // namespace

bool UIPlatformHooks::AutoPlayRunning() {
    return Ask(Get().autoPlayRunning, false);
}

bool UIPlatformHooks::SocialLoggedIn() {
    return Ask(Get().socialLoggedIn, false);
}

bool UIPlatformHooks::SocialCanLogin() {
    return Ask(Get().socialCanLogin, false);
}

bool UIPlatformHooks::SocialLoggingIn() {
    return Ask(Get().socialLoggingIn, false);
}

std::string UIPlatformHooks::SocialUserName() {
    return Get().socialUserName ? Get().socialUserName() : std::string();
}

bool UIPlatformHooks::BackendLoggedIn() {
    return Ask(Get().backendLoggedIn, false);
}

std::string UIPlatformHooks::BackendPlayerId() {
    return Get().backendPlayerId ? Get().backendPlayerId() : std::string();
}

bool UIPlatformHooks::NetworkReachable() {
    // The one query here that falls back to true, so an unset hook counts as online.
    return Ask(Get().networkReachable, true);
}

}  // namespace sy
