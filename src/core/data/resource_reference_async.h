#pragma once
// AsyncResourceManager: the one per scene that watches background resource loads and calls each one's
// owner back, on the main thread, in the frame its load is reported done.
#include <functional>
#include <memory>
#include <vector>

#include "core/singletons/singleton_behaviour.h"
#include "engine/assets/resources.h"

namespace sy {

struct AsyncRequestData {
    using RequestFinished = std::function<void(const engine::ResourceRequest&)>;

    std::shared_ptr<engine::ResourceRequest> request;
    RequestFinished callback;
};

class AsyncResourceManager : public SingletonBehaviour<AsyncResourceManager> {
  public:
    static constexpr const char* kResourceName = "AsyncResourceManager";

    void TrackRequest(std::shared_ptr<engine::ResourceRequest> request,
                      AsyncRequestData::RequestFinished callback);
    std::size_t PendingCount() const { return requests.size(); }

    /// Calls back every finished request in the order tracked; unfinished ones wait for a later frame.
    void Update() override;

  private:
    std::vector<AsyncRequestData> requests;
};

}  // namespace sy
