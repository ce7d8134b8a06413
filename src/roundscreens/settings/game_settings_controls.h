#pragma once
// GameSettingsControls: puts the round and sound settings into the settings window (made by the launcher on
// the same object): the sound and music volume sliders and the notifications switch, each a row of the
// window's list under the language row.
//
// Another setting joins the window the same way: a component that, when it starts, asks the launcher's
// window for a row (SettingsWindow::AddRow with its name and label key) and builds its control in the
// area the row returns.
//
// On a phone it also adds the vibration switch (the row stays out of the list on a desktop), and the store
// page row's button names the store of the platform (Google Play on the desktop, which stands in for
// Android).
#include <array>
#include <string>

#include "engine/assets/field_reader.h"
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace sy {

class GameSettingsSliders;
class NotificationToggle;
class OpenExternalWebsite;
class SettingsCloudStateDisplay;
class Settings_LeaveReviewButton;
class Settings_SendFeedbackButton;

class GameSettingsControls : public engine::Behaviour {
  public:
    GameSettingsControls() = default;
    GameSettingsControls(const GameSettingsControls& other)
        : Behaviour(other), websiteUrls(other.websiteUrls) {}

    std::array<std::string, 2> websiteUrls;

    void Read(const engine::FieldReader& r);

    GameSettingsSliders* sliders() const { return sliders_.Get(); }
    NotificationToggle* notifications() const { return notifications_.Get(); }
    SettingsCloudStateDisplay* account() const { return account_.Get(); }
    Settings_LeaveReviewButton* review() const { return review_.Get(); }
    Settings_SendFeedbackButton* feedback() const { return feedback_.Get(); }
    OpenExternalWebsite* website() const { return website_.Get(); }

  protected:
    void Start() override;

  private:
    engine::Ref<GameSettingsSliders> sliders_;
    engine::Ref<NotificationToggle> notifications_;
    engine::Ref<SettingsCloudStateDisplay> account_;
    engine::Ref<Settings_LeaveReviewButton> review_;
    engine::Ref<Settings_SendFeedbackButton> feedback_;
    engine::Ref<OpenExternalWebsite> website_;
    engine::SubscriptionSet changes_;
};

}  // namespace sy
