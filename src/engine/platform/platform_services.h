#pragma once
// The platform services the game reaches through the engine: native dialogs, local notifications, the
// system shell (links and files), adverts and the review flow. Each starts as its desktop form; tests put
// recording twins in and Reset() goes back. A run's command line may
// choose a scripted twin (ChooseFor).
#include <memory>

#include "engine/platform/advert_service.h"
#include "engine/platform/local_notifications.h"
#include "engine/platform/native_dialogs.h"
#include "engine/platform/review_service.h"
#include "engine/platform/system_shell.h"

namespace engine {

struct CommandLine;

class PlatformServices {
  public:
    static NativeDialogs& Dialogs();
    static LocalNotificationService& Notifications();
    static SystemShell& Shell();
    static AdvertService& Adverts();
    static ReviewService& Review();

    // nullptr puts the desktop form back.
    static void SetDialogs(std::shared_ptr<NativeDialogs> d);
    static void SetNotifications(std::shared_ptr<LocalNotificationService> n);
    static void SetShell(std::shared_ptr<SystemShell> s);
    static void SetAdverts(std::shared_ptr<AdvertService> a);
    static void SetReview(std::shared_ptr<ReviewService> r);
    /// Every service back to its desktop form.
    static void Reset();

    /// The run's choices from its command line: --adverts puts in the scripted adverts.
    static void ChooseFor(const CommandLine& cl);
    /// Frame time passes for the services that answer on frames (the main loop calls it once a frame).
    static void Advance(double frameSeconds);
};

}  // namespace engine
