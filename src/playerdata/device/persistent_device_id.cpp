#include "playerdata/device/persistent_device_id.h"

#include <random>

#include "core/utils/json_helper.h"
#include "playerdata/device/build_versions_data.h"
#include "playerdata/device/device_info.h"

namespace sy {

namespace {
std::shared_ptr<IKeyChain>& KeyChainSlot() {
    static std::shared_ptr<IKeyChain> slot = std::make_shared<EmptyKeyChain>();
    return slot;
}
}  // namespace

PersistentDeviceID::KeyChainData PersistentDeviceID::KeyChainData::New() {
    return {DeviceInfo::DeviceUniqueIdentifier()};
}

std::string PersistentDeviceID::KeyChainData::ToJson() const {
    OrderedJson j = OrderedJson::object();
    j["persistentDeviceId"] = persistentDeviceId;
    return JsonHelper::Serialize(j);
}

std::optional<PersistentDeviceID::KeyChainData> PersistentDeviceID::KeyChainData::FromJson(
    const std::string& text) {
    std::optional<OrderedJson> j = JsonHelper::Parse(text);
    if (!j || !j->is_object()) return std::nullopt;
    const auto it = j->find("persistentDeviceId");
    if (it == j->end() || !it->is_string()) return std::nullopt;
    return KeyChainData{it->get<std::string>()};
}

std::string PersistentDeviceID::keyChainKey() {
    return BuildVersionsData::APP_BUNDLE_ID;
}

void PersistentDeviceID::SetKeyChain(std::shared_ptr<IKeyChain> keyChain) {
    KeyChainSlot() = keyChain ? std::move(keyChain) : std::make_shared<EmptyKeyChain>();
}

IKeyChain& PersistentDeviceID::KeyChain() {
    return *KeyChainSlot();
}

std::string PersistentDeviceID::StoredData() {
    std::string key;
    std::string data;
    KeyChain().GetKeyChainData(key, data);
    return data;
}

std::string PersistentDeviceID::GetPersistentDeviceID() {
    SafeInit();
    return instance()->DeviceID();
}

std::string PersistentDeviceID::DeviceID() const {
    const std::string data = StoredData();
    if (!data.empty()) {
        if (std::optional<KeyChainData> stored = KeyChainData::FromJson(data))
            return stored->persistentDeviceId;
        engine::Log::Error("The key chain's device id is unreadable ({0} bytes); a new one is used",
                           data.size());
    }
    return KeyChainData::New().persistentDeviceId;
}

bool PersistentDeviceID::HasPreviouslyStoredDeviceID() {
    return !StoredData().empty();
}

void PersistentDeviceID::SaveDeviceIDToKeyChain() {
    if (HasPreviouslyStoredDeviceID()) return;
    KeyChain().SetKeyChainData(keyChainKey(), KeyChainData::New().ToJson());
}

std::string PersistentDeviceID::ForceOverwriteDeviceID(const std::string& id) {
    KeyChain().SetKeyChainData(keyChainKey(), KeyChainData{id}.ToJson());
    return id;
}

std::string PersistentDeviceID::SetNewRandomDeviceID() {
    static thread_local std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<int> number(0, 1000000);
    return ForceOverwriteDeviceID("RandomDeviceID" + std::to_string(number(generator)));
}

std::string PersistentDeviceID::GetDeviceUniqueIdentifier_Debug() {
    return DeviceInfo::DeviceUniqueIdentifier();
}

}  // namespace sy
