#pragma once
// PerDeviceInt: an integer kept as what each device added (credits) and took away (debits), so that two
// devices of one player can change it apart and their saves merge without losing either's changes.
// A device only ever raises its own credits or debits; the value is the sum of credits less debits.
//
// Saved form: {"deviceDict":{"<device id>":{"credits":120,"debits":35},...}}, devices in the order they
// first changed the counter. A new player's opening balance is filed under the shared OPENING_ENTRY, not
// under a device: every device of an account starts with the same opening, so it merges into one. Counts are
// 64-bit; a negative saved count is broken data and reads as 0. Sums are checked: a value past 64 bits is
// held at the limit (logged), never wrapped.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "engine/log/log.h"

namespace sy {

/// Tells this device's id (the install id).
class DeviceIDProvider {
  public:
    virtual ~DeviceIDProvider() = default;
    virtual std::string DeviceID() const = 0;
};

class PerDeviceInt {
  public:
    class DeviceData {
      public:
        DeviceData() = default;
        DeviceData(std::int64_t credits_, std::int64_t debits_) : credits(credits_), debits(debits_) {}

        std::int64_t Credits() const { return credits; }
        std::int64_t Debits() const { return debits; }
        std::int64_t Value() const { return credits - debits; }
        /// A positive difference goes to the credits, a negative one's size to the debits (held at the
        /// 64-bit limit, logged, rather than wrapped).
        void Add(std::int64_t difference);
        void ClearDebits() { debits = 0; }
        /// "[+credits -debits]"
        std::string ToString() const;

      private:
        std::int64_t credits = 0;
        std::int64_t debits = 0;
    };

    using DeviceDict = nlohmann::ordered_map<std::string, DeviceData>;

    /// The entry of the account's opening balance, one for all its devices.
    static constexpr const char* OPENING_ENTRY = "openingBalance";

    /// Changes are filed under the install id known at the time of the change (see SetInstallIDProvider).
    PerDeviceInt() = default;
    /// Changes are filed under `provider`'s id; the provider must outlive the counter.
    explicit PerDeviceInt(const DeviceIDProvider* provider) : deviceIDProvider(provider) {}

    std::int64_t Value() const;
    /// The value as a balance of `name`, never negative nor wrapped. An impossible one (debits above
    /// credits, or a sum past 64 bits) is logged and repaired the way merges keep: this device's own
    /// credits (or debits) grow until the balance is 0 (or the 64-bit limit).
    std::int64_t Balance(std::string_view name);
    /// Records the change from the current value as a credit or a debit of this device; setting the current
    /// value changes nothing. Refused (logged) while this device has no id, so nothing is filed under a
    /// made-up one.
    void SetValue(std::int64_t value);
    /// Credits the account's opening balance once: a counter that already holds an opening keeps it.
    void SetOpeningBalance(std::int64_t amount);
    std::int64_t totalCredits() const;
    std::int64_t totalDebits() const;
    /// Sets every device's debits to 0 (a one-time repair of old saves).
    void ClearDebits();
    /// This counter becomes the merge of two copies: a device on both sides gets the larger credits and
    /// the larger debits (each only ever grows), this device's own entry and a device only in the local copy
    /// keep the local entry, a device only on the server is added. Nothing is minted or lost. The opening
    /// entry is one for both copies (the larger); a copy with device entries but no opening entry was
    /// written before the opening had an entry of its own, its opening is in its first device's credits,
    /// so the other copy's opening is not added to it.
    void Merge(const PerDeviceInt& local, const PerDeviceInt& server);

    const DeviceDict& deviceDict() const { return dict; }
    /// "[value (+credits, -debits)]"
    std::string ToString() const;

    /// The install id's provider, set when the install id exists; nullptr while it does not.
    static void SetInstallIDProvider(const DeviceIDProvider* provider);

    template <typename J>
    friend void to_json(J& j, const PerDeviceInt& counter) {
        J devices = J::object();
        for (const auto& [id, data] : counter.dict) {
            J entry = J::object();
            entry["credits"] = data.Credits();
            entry["debits"] = data.Debits();
            devices[id] = std::move(entry);
        }
        j = J::object();
        j["deviceDict"] = std::move(devices);
    }
    template <typename J>
    friend void from_json(const J& j, PerDeviceInt& counter) {
        counter.dict.clear();
        if (j.is_null()) return;
        if (!j.is_object()) return ReportBadSave("the counter is not an object");
        const auto it = j.find("deviceDict");
        if (it == j.end() || it->is_null()) return;
        if (!it->is_object()) return ReportBadSave("\"deviceDict\" is not an object");
        for (const auto& [id, entry] : it->items()) {
            if (!entry.is_object()) {
                ReportBadSave("the entry of device '" + id + "' is not an object");
                continue;
            }
            counter.dict[id] = DeviceData(ReadCount(entry, "credits", id), ReadCount(entry, "debits", id));
        }
        if (ExactValue(counter.dict) != static_cast<__int128>(counter.Value()))
            ReportBadSave("its devices' counts sum past 64 bits; the value is held at the limit");
    }

  private:
    static const DeviceIDProvider*& InstallIDProvider();
    static void ReportBadSave(std::string_view what);

    template <typename J>
    static std::int64_t ReadCount(const J& entry, const char* key, const std::string& id) {
        const auto it = entry.find(key);
        if (it == entry.end()) return 0;
        if (it->is_number_unsigned() &&
            it->template get<std::uint64_t>() <=
                static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return it->template get<std::int64_t>();
        }
        if (it->is_number_integer() && !it->is_number_unsigned() && it->template get<std::int64_t>() >= 0) {
            return it->template get<std::int64_t>();
        }
        ReportBadSave(
            fmt::format("\"{0}\" of device '{1}' is {2}, not a count; read as 0", key, id, it->dump()));
        return 0;
    }

    /// Device entries without an opening entry: a copy written before the opening had its own entry.
    bool HoldsOpeningInADevice() const;
    /// This device's entry, created on first use; nullptr when this device has no id.
    DeviceData* GetLocalData();
    /// The sum of credits less debits without any limit.
    static __int128 ExactValue(const DeviceDict& dict);

    DeviceDict dict;
    const DeviceIDProvider* deviceIDProvider = nullptr;  // not saved
};

}  // namespace sy
