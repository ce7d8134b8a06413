#pragma once
// RemoteFactoryConfigLink: gives the factories of the world map their door to remote configuration (whether
// it has synced, a key's JSON, and the news of an update). Installed by the game's assembly before the first
// scene loads.
namespace sy {

struct RemoteFactoryConfigLink {
    static void Install();
};

}  // namespace sy
