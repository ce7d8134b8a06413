// The stored "QueuedAnalytics": the analytics events not yet sent, read back at start.
#include "engine/settings/settings.h"
#include "fuzz_support.h"
#include "playerdata/player_progression.h"
#include "services/analytics/analytics_event_internal.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::RunningEngine();
    engine::Settings::Main().SetString(sy::PlayerProgression::PlayerPrefsKeys::QUEUED_ANALYTICS,
                                       fuzz::Text(data, size));
    sy::AnalyticsEvent_Internal queue;
    queue.LoadQueuedEvents();
    // Every event read is written as an entry that reads back.
    for (const sy::AnalyticsEvent_Internal& e : queue.queuedEvents()) {
        const nlohmann::json written = e.ToJson();
        if (!sy::AnalyticsEvent_Internal::FromJson(written))
            fuzz::Fail("a queued analytics event does not read back:", written.dump());
    }
    return 0;
}
