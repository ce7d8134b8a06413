/*
 * Sums every device's credits and debits in 128 bits and cuts the result to 64 bits only when
 * handing it out. SetValue records a new value as its difference from the exact sum, and Balance
 * records a repair; both write to the entry that GetLocalData finds or creates. The id of that
 * entry comes from the counter's own provider or, without one, from the shared install provider.
 * Merge relies on counts growing: for other devices the larger count is taken as the newer.
 */
#include "core/device/per_device_int.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace sy {

namespace {

constexpr std::int64_t MAX = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t MIN = std::numeric_limits<std::int64_t>::min();

std::int64_t Held(__int128 v) {
    return v > MAX ? MAX : v < MIN ? MIN : static_cast<std::int64_t>(v);
}

}  // namespace

void PerDeviceInt::DeviceData::Add(std::int64_t difference) {
    std::int64_t& count = difference > 0 ? credits : debits;
    // The difference is widened before it is negated, because the lowest 64-bit number has no
    // positive counterpart in 64 bits.
    const __int128 grown =
        static_cast<__int128>(count) + (difference > 0 ? difference : -static_cast<__int128>(difference));
    if (grown > MAX)
        engine::Log::Error("A per-device count would pass 64 bits ({0} more); it is held at the limit",
                           difference);
    count = Held(grown);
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

// Credits are widened before the subtraction, so neither it nor the running sum is cut to 64 bits,
// and callers can tell a sum past the limit from one exactly at it.
__int128 PerDeviceInt::ExactValue(const DeviceDict& dict) {
    __int128 v = 0;
    for (const auto& [id, data] : dict)
        v += static_cast<__int128>(data.Credits()) - data.Debits();
    return v;
}

std::int64_t PerDeviceInt::Value() const {
    return Held(ExactValue(dict));
}

// With 50 credits and 80 debits the exact sum is -30: this device gains 30 credits and 0 is
// returned. Without a device id the entries stay as they are and only the returned number is
// corrected.
std::int64_t PerDeviceInt::Balance(std::string_view name) {
    const __int128 exact = ExactValue(dict);
    if (exact >= 0 && exact <= MAX) return static_cast<std::int64_t>(exact);
    DeviceData* local = GetLocalData();
    const std::int64_t shown = exact < 0 ? 0 : MAX;
    engine::Log::Error("The balance of {0} is impossible ({1} credits, {2} debits); {3} {4}", name,
                       totalCredits(), totalDebits(), local ? "repaired to" : "shown as", shown);
    if (local) {
        // Within 64 bits per step: a deficit of more than that is repaired over more than one.
        for (__int128 left = exact < 0 ? -exact : exact - MAX; left > 0;) {
            const std::int64_t step = Held(left);
            local->Add(exact < 0 ? step : -step);
            left -= step;
        }
    }
    return shown;
}

std::int64_t PerDeviceInt::totalCredits() const {
    __int128 v = 0;
    for (const auto& [id, data] : dict)
        v += data.Credits();
    return Held(v);
}

std::int64_t PerDeviceInt::totalDebits() const {
    __int128 v = 0;
    for (const auto& [id, data] : dict)
        v += data.Debits();
    return Held(v);
}

void PerDeviceInt::ClearDebits() {
    for (auto& [id, data] : dict)
        data.ClearDebits();
}

// Looking up an id adds a zero entry when there is none, which leaves the sum unchanged. The
// entries lie in a vector, so the pointer is good only until the next insertion into dict.
PerDeviceInt::DeviceData* PerDeviceInt::GetLocalData() {
    const DeviceIDProvider* provider = deviceIDProvider ? deviceIDProvider : InstallIDProvider();
    const std::string id = provider ? provider->DeviceID() : std::string();
    if (id.empty()) return nullptr;
    return &dict[id];
}

void PerDeviceInt::SetValue(std::int64_t value) {
    const __int128 current = ExactValue(dict);
    if (value == current) return;
    const __int128 difference = static_cast<__int128>(value) - current;
    // The range is symmetric, so the size of an accepted difference always fits in 64 bits,
    // whether it becomes a credit or a debit.
    if (difference > MAX || difference < -MAX) {
        engine::Log::Error("Per-device counter change to {0} refused: the change passes 64 bits", value);
        return;
    }
    DeviceData* local = GetLocalData();
    if (!local) {
        engine::Log::Error(
            "Per-device counter change from {0} to {1} refused: this device has no install id yet", Value(),
            value);
        return;
    }
    // Going from 100 to 70 adds 30 to this device's debits; its credits stay untouched.
    local->Add(static_cast<std::int64_t>(difference));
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
    // Works on a copy and replaces dict last, so either argument may be this counter itself.
    DeviceDict merged = local.dict;
    for (const auto& [id, theirs] : server.dict) {
        const auto it = merged.find(id);
        if (it == merged.end()) {
            merged[id] = theirs;
        } else if (id != own) {
            // Credits and debits are compared separately: 120 and 35 here against 100 and 50 there
            // become 120 and 50.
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
