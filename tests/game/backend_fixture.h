#pragma once
// The platform services against the real back-end server on 127.0.0.1: a server on a free port with its
// own database, and frames run until a condition holds.
#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>

#include "backend/playfab_client.h"
#include "backend_server_process.h"
#include "services/services_fixture.h"

namespace services_test {

class BackendServicesTest : public ServicesTest {
  protected:
    static constexpr const char* TITLE = "SwitchyardTest";

    void SetUp() override {
        ServicesTest::SetUp();
        server.emplace(serverFolder.path() / "backend.sqlite");
    }
    void TearDown() override {
        server.reset();
        ServicesTest::TearDown();
    }

    /// The options of one player: each account key is its own player (made long enough for the server
    /// to take it as a secret).
    sy::BackEndOptions Player(const std::string& account) const {
        return sy::BackEndOptions{server->url(), TITLE, account + "-shared-account-key", 5.0};
    }
    void SetTitleData(const std::string& key, const std::string& value) {
        server->Post("/Test/TitleData",
                     nlohmann::json{{"TitleId", TITLE}, {"Key", key}, {"Value", value}}.dump());
    }

    /// Runs frames (answers arrive between them) until `done` holds; false after `seconds` of wall time.
    bool RunUntil(const std::function<bool()>& done, double seconds = 20.0) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            eng().Frame(1.0 / 30.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    testing_support::TempDir serverFolder;
    std::optional<backend_test::BackendServerProcess> server;
};

}  // namespace services_test
