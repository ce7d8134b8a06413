// The stored "SCHEDULED_NOTIFICATIONS": the local notifications left scheduled, read when they are cleared.
#include "engine/settings/settings.h"
#include "fuzz_support.h"
#include "services/android_notifications.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::RunningEngine();
    engine::Settings::Main().SetString(sy::AndroidNotifications::SAVED_NOTIFS_KEY, fuzz::Text(data, size));
    sy::AndroidNotifications::ClearNotifications();
    (void)sy::AndroidNotifications::GetNextAlarmQueueID();
    sy::AndroidNotifications::ResetRun();
    return 0;
}
