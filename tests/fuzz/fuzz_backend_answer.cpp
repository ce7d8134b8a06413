// The back end's answers: the same body answers a login, a load of the save, the title data, the catalog
// and a remote-configuration request, each read by the game's back-end client as it reads a real answer.
#include <memory>

#include "backend/playfab_client.h"
#include "engine/engine.h"
#include "engine/net/http.h"
#include "fuzz_support.h"
#include "services/remoteconfig/backend_remote_config_service.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::RunningEngine();
    auto backend = std::make_shared<engine::RecordingHttpBackend>();
    engine::HttpResponse answer;
    answer.status = 200;
    answer.body = fuzz::Text(data, size);
    backend->Respond("http://127.0.0.1", answer);
    engine::Http::SetBackend(backend);

    const sy::BackEndOptions options{"http://127.0.0.1:1", "FuzzTitle", "fuzz-shared-account-key", 1.0};
    sy::PlayFabClient client(options);
    client.Login([](const sy::PlayFabClient::LoginResult&, sy::PlayFabClient::AuthenticationMethod) {},
                 [](const sy::PlayFabClient::Error&) {});
    client.LoadProfile(
        0, [](sy::PlayerDataStore save, std::uint32_t) { (void)save.ToJSON(); }, [](bool) {});
    client.LoadTitleData([](const std::map<std::string, std::string>&) {});
    client.GetCatalogItems([](const std::optional<nlohmann::json>& items) {
        if (items) (void)items->dump();
    });
    sy::BackendRemoteConfigService config(options, {});
    config.FetchConfigs(sy::UserAttributes{}, sy::GameAttributes{});
    // A callback may send again (the remote configuration logs in first): a few rounds settle them all.
    for (int round = 0; round < 4; ++round) {
        engine::Http::WaitIdle();
        engine::Http::PumpCallbacks();
    }
    (void)config.GetKeys();
    engine::Http::SetBackend(nullptr);
    return 0;
}
