#pragma once
// RemoteTogglePanel: on a page template of the settings screen, whether the page is made, by one bool of the
// remote configuration. An `Enabled` page is made only while the flag is on; a `Disable` page only while it
// is off or there is no remote configuration.
#include <string>

#include "engine/assets/field_reader.h"
#include "engine/object/component.h"

namespace sy {

class IRemoteConfigService;

class RemoteTogglePanel : public engine::Behaviour {
  public:
    enum class Action { Disable = 0, Enabled = 1 };

    std::string boolToggleKey;
    Action action = Action::Disable;

    /// `remote` is the remote configuration, or nullptr when there is none.
    bool IsActiveByRemoteData(const IRemoteConfigService* remote) const;

    void Read(const engine::FieldReader& r);
};

}  // namespace sy
