#pragma once
// The calls of the game's back-end client over HTTP: JSON bodies in, JSON answers out, a session ticket
// in the "X-Authorization" header for every call but the logins. With test controls on, the service can
// also be told to fail, delay or drop the answers of chosen calls (and to hold title data), so clients
// are tested against the faults of a real network.
//
// Nothing from outside is trusted: bodies are limited in size (also after inflating a compressed one)
// and in nesting, fields must have their kinds and ranges, idle connections are dropped, a whole request
// has a deadline, logins are limited per address and time and need keys long enough to be secret,
// session tickets expire, and each player's stored data has a cap.
#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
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
    /// The largest body taken, as sent or as inflated from a compressed one; larger ones answer 413.
    static constexpr std::size_t MAX_BODY_BYTES = 1 << 20;
    /// The shortest device id or account key a login takes: shorter ones can be guessed.
    static constexpr std::size_t MIN_KEY_LENGTH = 16;
    /// Login attempts one address may make per minute unless told otherwise.
    static constexpr int DEFAULT_LOGINS_PER_MINUTE = 120;
    /// Seconds a connection may stay silent (before or between requests) before it is closed.
    static constexpr int IDLE_SECONDS = 2;
    /// Seconds a request may take from its first byte to its last; a slower one is cut off.
    static constexpr int REQUEST_SECONDS = 5;
    /// Connections served at once.
    static constexpr int WORKERS = 64;
    /// Seconds a session ticket stays valid unless told otherwise.
    static constexpr std::int64_t DEFAULT_TICKET_SECONDS = 24 * 60 * 60;
    /// The most bytes (keys and values) one player's user data may hold.
    static constexpr std::uint64_t MAX_PLAYER_DATA_BYTES = 4u << 20;

    BackendService(BackendStore& store, bool testControls, int loginsPerMinute = DEFAULT_LOGINS_PER_MINUTE,
                   std::int64_t ticketSeconds = DEFAULT_TICKET_SECONDS);
    /// Adds the calls and sets the server's limits.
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
    /// Counts a login attempt from `address`; false when it is over the limit (not counted then).
    bool TakeLoginAttempt(const std::string& address);

    BackendStore& store_;
    bool testControls_;
    std::mutex mutex_;  // one call at a time reaches the store
    std::vector<Fault> faults_;
    int loginsPerMinute_;
    std::int64_t ticketSeconds_;
    std::map<std::string, std::deque<std::chrono::steady_clock::time_point>> loginAttempts_;
};

}  // namespace backend_server
