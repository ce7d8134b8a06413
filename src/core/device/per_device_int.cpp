#include "core/device/per_device_int.h"

#include <fmt/format.h>

#include <algorithm>

namespace sy {

void PerDeviceInt::DeviceData::Add(std::int64_t difference) {
    if (difference > 0) {
        credits += difference;
    } else if (difference < 0) {
        debits -= difference;
    }
}

std::string PerDeviceInt::DeviceData::ToString() const {
    return fmt::format("[+{0} -{1}]", credits, debits);
}

const DeviceIDProvider*& PerDeviceInt::InstallIDProvider() {
    static const DeviceIDProvider* provider = nullptr;  // the install id, once it exists
    return provider;
}

void PerDeviceInt::SetInstallIDProvider(const DeviceIDProvider* provider) {
    InstallIDProvider() = provider;
}

void PerDeviceInt::ReportBadSave(std::string_view what) {
    engine::Log::Error("Broken per-device counter in saved data: {0}", what);
}

std::int64_t PerDeviceInt::Value() const {
    std::int64_t v = 0;
    for (const auto& [id, data] : dict)
        v += data.Value();
    return v;
}

std::int64_t PerDeviceInt::totalCredits() const {
    std::int64_t v = 0;
    for (const auto& [id, data] : dict)
        v += data.Credits();
    return v;
}

std::int64_t PerDeviceInt::totalDebits() const {
    std::int64_t v = 0;
    for (const auto& [id, data] : dict)
        v += data.Debits();
    return v;
}

void PerDeviceInt::ClearDebits() {
    for (auto& [id, data] : dict)
        data.ClearDebits();
}

PerDeviceInt::DeviceData* PerDeviceInt::GetLocalData() {
    const DeviceIDProvider* provider = deviceIDProvider ? deviceIDProvider : InstallIDProvider();
    const std::string id = provider ? provider->DeviceID() : std::string();
    if (id.empty()) return nullptr;
    return &dict[id];
}

void PerDeviceInt::SetValue(std::int64_t value) {
    const std::int64_t current = Value();
    if (value == current) return;
    DeviceData* local = GetLocalData();
    if (!local) {
        engine::Log::Error(
            "Per-device counter change from {0} to {1} refused: this device has no install id yet", current,
            value);
        return;
    }
    local->Add(value - current);
}

void PerDeviceInt::SetOpeningBalance(std::int64_t amount) {
    if (amount <= 0 || dict.find(OPENING_ENTRY) != dict.end()) return;
    dict[OPENING_ENTRY] = DeviceData(amount, 0);
}

bool PerDeviceInt::HoldsOpeningInADevice() const {
    return !dict.empty() && dict.find(OPENING_ENTRY) == dict.end();
}

void PerDeviceInt::Merge(const PerDeviceInt& local, const PerDeviceInt& server) {
    const DeviceIDProvider* provider = deviceIDProvider ? deviceIDProvider : InstallIDProvider();
    const std::string own = provider ? provider->DeviceID() : std::string();
    DeviceDict merged = local.dict;
    for (const auto& [id, theirs] : server.dict) {
        const auto it = merged.find(id);
        if (it == merged.end()) {
            merged[id] = theirs;
        } else if (id != own) {
            it->second = DeviceData(std::max(it->second.Credits(), theirs.Credits()),
                                    std::max(it->second.Debits(), theirs.Debits()));
        }
    }
    // An older copy counts its opening in a device's credits: a second opening would be minted.
    if (local.HoldsOpeningInADevice() || server.HoldsOpeningInADevice()) merged.erase(OPENING_ENTRY);
    dict = std::move(merged);
}

std::string PerDeviceInt::ToString() const {
    return fmt::format("[{0} (+{1}, -{2})]", Value(), totalCredits(), totalDebits());
}

}  // namespace sy
