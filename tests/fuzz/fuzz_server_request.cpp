// The back end's request handling over a real socket: the bytes are sent to the server (its own loop,
// calls and store, on an in-memory database) on 127.0.0.1 as one connection, which must end with an answer
// or a close within the request deadline.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <thread>

#include "backend_service.h"
#include "backend_store.h"
#include "deadline_server.h"
#include "fuzz_support.h"

namespace {

struct Server {
    backend_server::BackendStore store{":memory:"};
    backend_server::BackendService service{store, false, 1'000'000'000};
    backend_server::DeadlineServer http{{4, 1, 2, 4}};
    int port = 0;
    std::thread serving;

    Server() {
        service.Register(http);
        port = http.bind_to_any_port("127.0.0.1");
        if (port <= 0) fuzz::Fail("the server cannot listen on 127.0.0.1");
        serving = std::thread([this] { http.Serve(); });
    }
};

Server& Running() {
    static Server* server = new Server();  // serves until the process ends
    return *server;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietGame();
    Running();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Each connection from its own loopback address: the server's closed connections wait out their
    // TIME_WAIT per address and port, and one address alone runs out of ports within a minute of fuzzing.
    static std::uint32_t next = 0;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        if (attempt == 20) fuzz::Fail("cannot connect");
        fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in from{};
        from.sin_family = AF_INET;
        from.sin_addr.s_addr = htonl(0x7F000000u | (1u + (next++ % 0xFFFFFEu)));
        bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(static_cast<std::uint16_t>(Running().port));
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
            close(fd);
            fd = -1;
        }
    }
    for (std::size_t sent = 0; sent < size;) {
        const ssize_t n = send(fd, data + sent, size - sent, MSG_NOSIGNAL);
        if (n <= 0) break;  // the server closed early (a refused request): fine
        sent += static_cast<std::size_t>(n);
    }
    shutdown(fd, SHUT_WR);
    // The server answers and closes, or closes, well within its request deadline.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    char buffer[4096];
    for (;;) {
        if (std::chrono::steady_clock::now() > until)
            fuzz::Fail("the server held a connection past its deadline");
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 500) <= 0) continue;
        if (recv(fd, buffer, sizeof buffer, 0) <= 0) break;
    }
    close(fd);
    return 0;
}
