// switchyard-backend: the game's back end as a local HTTP server with SQLite storage.
//
//   switchyard-backend --port N --db FILE [--host ADDRESS] [--test-controls] [--login-limit N]
//                      [--ticket-seconds N]
//
// Port 0 takes a free port. Once listening it prints "listening on HOST:PORT" on one line. SIGINT and
// SIGTERM stop it; its data stays in FILE for the next start.
#include <httplib.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <thread>

#include "backend_service.h"
#include "backend_store.h"
#include "deadline_server.h"

namespace {

// Prints the reason and the options to stderr and returns 2, so that main can end with its result;
// --help prints the same text but drops that result and exits with 0.
int Usage(const char* why) {
    std::cerr << "switchyard-backend: " << why << "\n"
              << "usage: switchyard-backend --port N --db FILE [--host ADDRESS] [--test-controls] "
                 "[--login-limit N] [--ticket-seconds N]\n"
              << "  --login-limit N  login attempts one address may make per minute (default "
              << backend_server::BackendService::DEFAULT_LOGINS_PER_MINUTE << ")\n"
              << "  --ticket-seconds N  seconds a session ticket stays valid (default "
              << backend_server::BackendService::DEFAULT_TICKET_SECONDS << ")\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Stands for "not given": 0 is a valid request for a free port, so the range check after the
    // loop needs another value to refuse.
    int port = -1;
    std::string db, host = "127.0.0.1";
    bool testControls = false;
    int loginLimit = backend_server::BackendService::DEFAULT_LOGINS_PER_MINUTE;
    long long ticketSeconds = backend_server::BackendService::DEFAULT_TICKET_SECONDS;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option that comes last without its value fails the `i + 1 < argc` test and ends in
        // the unknown argument branch.
        if (a == "--port" && i + 1 < argc) {
            try {
                port = std::stoi(argv[++i]);
            } catch (const std::exception&) {
                return Usage("--port needs a number");
            }
        } else if (a == "--db" && i + 1 < argc) {
            db = argv[++i];
        } else if (a == "--host" && i + 1 < argc) {
            host = argv[++i];
        } else if (a == "--login-limit" && i + 1 < argc) {
            try {
                loginLimit = std::stoi(argv[++i]);
            } catch (const std::exception&) {
                return Usage("--login-limit needs a number");
            }
            if (loginLimit < 1) return Usage("--login-limit needs a number above 0");
        } else if (a == "--ticket-seconds" && i + 1 < argc) {
            try {
                ticketSeconds = std::stoll(argv[++i]);
            } catch (const std::exception&) {
                return Usage("--ticket-seconds needs a number");
            }
            if (ticketSeconds < 1) return Usage("--ticket-seconds needs a number above 0");
        } else if (a == "--test-controls") {
            testControls = true;
        } else if (a == "--help") {
            Usage("the game's back end");
            return 0;
        } else {
            return Usage(("unknown argument " + a).c_str());
        }
    }
    if (port < 0 || port > 65535) return Usage("--port N (0 to 65535) is required");
    if (db.empty()) return Usage("--db FILE is required");

    // Stop signals go to one waiting thread, which stops the server cleanly.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Must come before any thread starts, because threads inherit the mask. A thread with these
    // signals unblocked could receive one and the default action would end the process without a
    // clean stop.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        // The order of these three matters: each is built on the one before, and they are
        // destroyed in reverse, so the server goes first and the store last.
        backend_server::BackendStore store(db);
        backend_server::BackendService service(store, testControls, loginLimit, ticketSeconds);
        using Service = backend_server::BackendService;
        backend_server::DeadlineServer server(
            {Service::WORKERS, Service::IDLE_SECONDS, Service::REQUEST_SECONDS, 100});
        service.Register(server);
        // For port 0 the library returns the port the system chose; otherwise the result is the
        // given port, or -1 when binding fails.
        const int bound =
            port == 0 ? server.bind_to_any_port(host) : (server.bind_to_port(host, port) ? port : -1);
        if (bound < 0) {
            std::cerr << "switchyard-backend: cannot listen on " << host << ":" << port << "\n";
            return 1;
        }
        std::thread stopper([&] {
            int signal = 0;
            // A signal that came before this thread started stays pending, since it is blocked,
            // and is picked up here.
            sigwait(&stopSignals, &signal);
            server.Stop();
        });
        stopper.detach();
        // std::endl flushes, so a program reading this through a pipe learns the port before Serve
        // blocks.
        std::cout << "listening on " << host << ":" << bound << std::endl;
        // Blocks until Stop is called and the workers have ended, after which main returns 0.
        server.Serve();
    } catch (const std::exception& e) {
        std::cerr << "switchyard-backend: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
