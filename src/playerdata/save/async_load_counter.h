#pragma once
// The back end's request counter: which loads were opened and which have answered.
#include <algorithm>
#include <cstdint>

namespace sy {

class AsyncLoadCounter {
  public:
    std::int32_t loadBegan() const { return loadBegan_; }
    std::int32_t loadComplete() const { return loadComplete_; }

    /// The new request's number.
    std::int32_t OpenRequest() { return ++loadBegan_; }
    void CloseRequest(std::int32_t number) { loadComplete_ = std::max(loadComplete_, number); }
    /// Closes every open request; false when none was open.
    bool CloseLastLoad() {
        if (loadComplete_ >= loadBegan_) return false;
        loadComplete_ = loadBegan_;
        return true;
    }
    bool IsLoading() const { return loadComplete_ < loadBegan_; }

  private:
    std::int32_t loadBegan_ = 0;
    std::int32_t loadComplete_ = 0;
};

}  // namespace sy
