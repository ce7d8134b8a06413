#pragma once
// The calls of the game's back-end client over HTTP: JSON bodies in, JSON answers out, a session ticket
// in the "X-Authorization" header for every call but the logins. With test controls on, the service can
// also be told to fail, delay or drop the answers of chosen calls (and to hold title data), so clients
// are tested against the faults of a real network.
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace httplib {
class Server;
}

namespace backend_server {

class BackendStore;

class BackendService {
  public:
    BackendService(BackendStore& store, bool testControls);
    void Register(httplib::Server& server);

  private:
    // Fail: an error answer, nothing done. Delay: done, answered late. Stall: held before anything is done.
    // Drop: done, the connection closes before the answer.
    enum class FaultMode { None, Fail, Delay, Stall, Drop };
    struct Fault {
        FaultMode mode = FaultMode::None;
        std::string path;  // calls whose path starts with this
        int remaining = 1;
        int delayMs = 0;
    };
    Fault TakeFault(const std::string& path);

    BackendStore& store_;
    bool testControls_;
    std::mutex mutex_;  // one call at a time reaches the store
    std::vector<Fault> faults_;
};

}  // namespace backend_server
