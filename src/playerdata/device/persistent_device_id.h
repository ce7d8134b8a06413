#pragma once
// PersistentDeviceID: the platform's device identifier, with a slot in the platform key chain that can
// hold an id that outlives the installation. The back end logs in and links devices with it.
#include <memory>
#include <string>

#include "core/device/per_device_int.h"
#include "core/singletons/singleton.h"

namespace sy {

/// The platform key chain: one text under the application's identifier.
class IKeyChain {
  public:
    virtual ~IKeyChain() = default;
    virtual void GetKeyChainData(std::string& key, std::string& data) const = 0;
    virtual void SetKeyChainData(const std::string& key, const std::string& data) = 0;
};

/// A key chain that stores nothing (platforms without one): reading gives two empty texts.
class EmptyKeyChain : public IKeyChain {
  public:
    void GetKeyChainData(std::string& key, std::string& data) const override {
        key.clear();
        data.clear();
    }
    void SetKeyChainData(const std::string&, const std::string&) override {}
};

class PersistentDeviceID : public Singleton<PersistentDeviceID>, public DeviceIDProvider {
  public:
    /// {"persistentDeviceId":text} in the key chain.
    struct KeyChainData {
        std::string persistentDeviceId;
        /// Holds the platform's device identifier.
        static KeyChainData New();
        std::string ToJson() const;
        static std::optional<KeyChainData> FromJson(const std::string& text);
    };

    static std::string keyChainKey();

    static std::string GetPersistentDeviceID();
    /// The id in the key chain, else the platform's device identifier.
    std::string DeviceID() const override;
    static bool HasPreviouslyStoredDeviceID();
    /// Stores the platform's device identifier when the key chain holds nothing yet.
    static void SaveDeviceIDToKeyChain();
    static std::string ForceOverwriteDeviceID(const std::string& id);
    /// "RandomDeviceID" and a whole number from 0 to 1000000.
    std::string SetNewRandomDeviceID();
    static std::string GetDeviceUniqueIdentifier_Debug();

    /// The key chain in use (an empty one by default).
    static void SetKeyChain(std::shared_ptr<IKeyChain> keyChain);
    static IKeyChain& KeyChain();

  protected:
    void OnInit() override {}

  private:
    static std::string StoredData();
};

}  // namespace sy
