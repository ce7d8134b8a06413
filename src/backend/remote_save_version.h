#pragma once
// RemoteSaveVersion: the server copy of the save a device knows about (the back end's player id and the
// user-data version of that copy), kept in the stored setting "RemoteDataVersion" as its JSON.
#include <cstdint>
#include <string>

namespace sy {

struct RemoteSaveVersion {
    static constexpr const char* UNKNOWN_PLAYFAB_ID = "Unknown PlayFabID";
    std::string playFabID = UNKNOWN_PLAYFAB_ID;
    std::uint32_t dataVersion = 0;

    /// {"playFabID":text,"dataVersion":number}
    std::string ToString() const;
    /// The version of a text; a new instance (logged) when the text is not one.
    static RemoteSaveVersion Parse(const std::string& text);
    /// The last known version; a new instance when none is stored.
    static RemoteSaveVersion LoadLastKnown();
    static void StoreLastKnown(const RemoteSaveVersion& version);

    friend bool operator==(const RemoteSaveVersion&, const RemoteSaveVersion&) = default;
};

}  // namespace sy
