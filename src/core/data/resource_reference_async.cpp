/*
 * Keeps a list of pending loads and checks it on each update, calling back those that are done and
 * keeping the rest.
 */
#include "core/data/resource_reference_async.h"

#include <utility>

namespace sy {

void AsyncResourceManager::TrackRequest(std::shared_ptr<engine::ResourceRequest> request,
                                        AsyncRequestData::RequestFinished callback) {
    requests.push_back(AsyncRequestData{std::move(request), std::move(callback)});
}

void AsyncResourceManager::Update() {
    // A callback may track further requests; they join the list after the ones still waiting.
    std::vector<AsyncRequestData> walking = std::move(requests);
    // The list is emptied before any callback runs, so a TrackRequest made inside one cannot
    // disturb the loop.
    requests.clear();
    std::vector<AsyncRequestData> waiting;
    for (AsyncRequestData& data : walking) {
        // An entry with a null request is dropped without a callback.
        if (!data.request || data.request->isDone()) {
            if (data.callback && data.request) data.callback(*data.request);
        } else {
            waiting.push_back(std::move(data));
        }
    }
    // With A, B and C tracked, if only B is done and its callback tracks D, the next list is A, C,
    // D.
    waiting.insert(waiting.end(), std::make_move_iterator(requests.begin()),
                   std::make_move_iterator(requests.end()));
    requests = std::move(waiting);
}

}  // namespace sy
