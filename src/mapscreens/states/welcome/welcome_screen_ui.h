#pragma once
// WelcomeScreenUI: the screen a first start shows instead of the first round: start a new game (the first
// round), or load a saved game from the back end, which logs in and, when a server save is found, takes it
// over and opens the World scene. Once the player has chosen, later starts do not show it again (stored
// setting "WelcomeScreenAnswered"): they go on as a first start without it. While the automated player
// runs, or in a run without a window, nobody could answer it: it starts the new game itself.
//
// Built in code (on its own canvas) when the boot scene's object awakes; the boot loader shows it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/boot/boot_first_start_state.h"
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace sy {

class ShowUserInfoPanel;

class WelcomeScreenUI : public engine::Behaviour, public IWelcomeScreen {
  public:
    enum class State : std::int32_t { ShowingNewGame = 0, Loading = 1, FoundProgress = 2 };
    static constexpr const char* ANSWERED_KEY = "WelcomeScreenAnswered";
    static constexpr int SORTING_ORDER = 90;

    WelcomeScreenUI() = default;
    WelcomeScreenUI(const WelcomeScreenUI& other)
        : Behaviour(other), showFoundSaveData(other.showFoundSaveData) {}

    engine::Ref<engine::GameObject> screen;
    /// The backdrop behind the card, which a landscape screen shifts up (WelcomeScreenBGOffset).
    engine::Ref<engine::GameObject> background;
    engine::Ref<engine::ui::Button> newGameButton, loadGameButton, btnCompleteUserMerge;
    engine::Ref<engine::ui::Text> displayText;
    bool showFoundSaveData = true;
    /// One panel per state, by value; the message panel stands for the alerts of the load.
    std::vector<engine::Ref<engine::GameObject>> statePanels;
    engine::Ref<engine::GameObject> messagePanel;
    engine::Ref<engine::ui::Text> messageTitle, messageText;
    engine::Ref<engine::ui::Button> messageOK;
    std::string noProg_Title = "UI_Merge_NoData_Title";
    std::string noProg_Message = "UI_Merge_NoData_Message";
    std::string noProg_OK = "UI_OK";
    std::string incompatProg_Title = "UI_WelcomeRequiresUpdate_Title";
    std::string incompatProg_MessageUser = "UI_WelcomeRequiresUpdate_Message";
    engine::Event<> OnShownWelcomeScreen;

    State currentState() const { return currentState_; }
    bool IsShowing() const;

    void Show() override;
    void SetState(State state);
    void StartNewGame();
    void DoGameLoad();
    void OnClickMergeProfiles();
    /// The message panel with the localised title and text; its OK runs `onOK`.
    void ShowMessage(const std::string& titleKey, const std::string& text, std::function<void()> onOK);

  protected:
    void Awake() override;
    void Update() override;

  private:
    engine::Routine LoginWait();
    void Build();

    State currentState_ = State::Loading;
    std::function<void()> messageAnswer_;
    engine::SubscriptionSet clicks_;
};

}  // namespace sy
