/*
 * Hands out one process-wide analytics service and, in its default form, appends each event to a
 * JSON-lines file. Slot() holds the shared pointer that Current, SetCurrent and Reset all work on,
 * so a reference from Current is good only until the slot is replaced or reset by someone holding
 * no other pointer. Deliver reports success to its caller, which decides what becomes of a failed
 * event.
 */
#include "services/analytics/analytics_service.h"

#include "core/time/zintu_time.h"
#include "engine/log/log.h"
#include "engine/settings/settings.h"

namespace sy {

namespace {

std::shared_ptr<IAnalyticsService>& Slot() {
    static std::shared_ptr<IAnalyticsService> service;
    return service;
}

}  // namespace

IAnalyticsService& IAnalyticsService::Current() {
    if (!Slot()) Slot() = JsonLinesAnalyticsService::CreateDefault();
    return *Slot();
}

void IAnalyticsService::SetCurrent(std::shared_ptr<IAnalyticsService> service) {
    Slot() = std::move(service);
}

void IAnalyticsService::Reset() {
    Slot().reset();
}

std::shared_ptr<JsonLinesAnalyticsService> JsonLinesAnalyticsService::CreateDefault() {
    return std::make_shared<JsonLinesAnalyticsService>(engine::Settings::Main().Path().parent_path() /
                                                       FILE_NAME);
}

bool JsonLinesAnalyticsService::Deliver(const AnalyticsServiceCall& call) {
    nlohmann::json line{{"time", ZintuTime::UtcNow().ToString()},
                        {"event", call.event},
                        {"standard", call.standard},
                        {"limitUserTracking", limitUserTracking_}};
    // A custom event has no "standardParameters" key at all, while "parameters" is written for
    // both kinds.
    if (call.standard) line["standardParameters"] = call.standardParameters;
    line["parameters"] = call.parameters;
    std::ofstream out(file_, std::ios::app);
    if (out) out << line.dump() << '\n';
    if (!out) {
        // Said once: an unwritable folder fails every event the same way.
        if (!reportedFailure_)
            engine::Log::Error("Analytics: cannot write {0}; events stay queued", file_.string());
        reportedFailure_ = true;
        return false;
    }
    // A success re-arms the log, so a later failure is reported once again.
    reportedFailure_ = false;
    return true;
}

}  // namespace sy
