#pragma once
// PlatformLocalisedString: a UI key per store platform (a text that reads differently on Google Play and
// on the App Store); the key in use is the active platform's, an absent entry an empty key.
#include <string>

#include "core/containers/enum_list.h"
#include "core/device/device_utils.h"
#include "ui/localisation/language/localised_string.h"

namespace sy {

class PlatformLocalisedString : public EnumList<DeviceUtils::Platforms, LocalisedString> {
  public:
    using EnumList::EnumList;

    std::string key() const { return Get(DeviceUtils::GetActivePlatform()).key; }
    bool IsValid() const { return !key().empty() && Localisation::HasString(key()); }
    std::string ToString() const { return Localisation::GetString(key()); }
    operator std::string() const { return ToString(); }  // NOLINT: a key reads as its text
};

}  // namespace sy
