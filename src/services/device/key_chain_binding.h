#pragma once
// KeyChainBinding: the iPhone key chain, where a save's account key could outlive a reinstall. This build
// has no key chain: reads give empty values and writes keep nothing.
#include <string>

namespace sy {

struct KeyChainData {
    std::string applicationKey;
    std::string applicationData;
};

struct KeyChainBinding {
    static KeyChainData GetKeyChainData() { return {}; }
    static void SetKeyChainData(const std::string& /*applicationKey*/,
                                const std::string& /*applicationData*/) {}
    static void DeleteKeyChainData() {}
};

}  // namespace sy
