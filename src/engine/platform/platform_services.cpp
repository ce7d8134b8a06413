/*
 * Holds one shared pointer per service and hands out references to what they point at. An empty
 * slot is filled with its desktop form when next asked for, so setting null or resetting only has
 * to empty it. Nothing is locked here, so calls must not overlap on several threads.
 */
#include "engine/platform/platform_services.h"

#include <utility>

#include "engine/app/command_line.h"
#include "engine/log/log.h"
#include "engine/platform/scripted_advert_service.h"

namespace engine {
namespace {

// The services in use; each is made in its desktop form on first use.
struct Held {
    std::shared_ptr<NativeDialogs> dialogs;
    std::shared_ptr<LocalNotificationService> notifications;
    std::shared_ptr<SystemShell> shell;
    std::shared_ptr<AdvertService> adverts;
    std::shared_ptr<ReviewService> review;
};

Held& held() {
    static Held h;
    return h;
}

template <typename Desktop, typename T>
T& GetOrMake(std::shared_ptr<T>& slot) {
    // The reference lasts only while the service has an owner: fetch it again after a setter,
    // ChooseFor or Reset.
    if (!slot) slot = std::make_shared<Desktop>();
    return *slot;
}

}  // namespace

NativeDialogs& PlatformServices::Dialogs() {
    return GetOrMake<SdlNativeDialogs>(held().dialogs);
}
LocalNotificationService& PlatformServices::Notifications() {
    return GetOrMake<DesktopNotificationService>(held().notifications);
}
SystemShell& PlatformServices::Shell() {
    return GetOrMake<SdlSystemShell>(held().shell);
}
AdvertService& PlatformServices::Adverts() {
    return GetOrMake<UnavailableAdvertService>(held().adverts);
}
ReviewService& PlatformServices::Review() {
    return GetOrMake<DesktopReviewService>(held().review);
}

void PlatformServices::SetDialogs(std::shared_ptr<NativeDialogs> d) {
    held().dialogs = std::move(d);
}
void PlatformServices::SetNotifications(std::shared_ptr<LocalNotificationService> n) {
    held().notifications = std::move(n);
}
void PlatformServices::SetShell(std::shared_ptr<SystemShell> s) {
    held().shell = std::move(s);
}
void PlatformServices::SetAdverts(std::shared_ptr<AdvertService> a) {
    held().adverts = std::move(a);
}
void PlatformServices::SetReview(std::shared_ptr<ReviewService> r) {
    held().review = std::move(r);
}

void PlatformServices::Reset() {
    // Services with no other owner are destroyed here; for desktop notifications that joins the
    // worker thread and drops what was still pending.
    held() = Held{};
}

void PlatformServices::ChooseFor(const CommandLine& cl) {
    if (cl.adverts) {
        // The new service has no listener, even if the one it replaces had, so this belongs before
        // Initialise is called on the adverts.
        held().adverts = std::make_shared<ScriptedAdvertService>(*cl.adverts);
        Log::Info("Adverts are scripted: every one is ready");
    }
}

void PlatformServices::Advance(double frameSeconds) {
    // Reads the slot rather than calling Adverts(), which would make a service just to pass it
    // time.
    if (held().adverts) held().adverts->Advance(frameSeconds);
}

}  // namespace engine
