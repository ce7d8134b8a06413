#include "roundscreens/scorescreen/game_reward_earnings_panel.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/prefab.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/time/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "round/cargo/cargo_currency.h"
#include "round/level/level_data.h"
#include "round/scoring/level_stats.h"
#include "roundscreens/hud/counters/hud_number_format.h"
#include "roundscreens/postgame/game_menu_panel_cargo_count_group.h"

namespace sy {

SY_REGISTER_COMPONENT(GameRewardEarningsPanel);

GameMenuPanelCargoCountGroup* GameRewardEarningsPanel::MakeGroup(const Cargo& cargo, int total) {
    engine::Transform* parent = cargoCountGroupParent.Get();
    if (!cargoCountGroupPrefab || !parent) return nullptr;
    engine::GameObject& made = engine::Instantiate(*cargoCountGroupPrefab, parent);
    GameMenuPanelCargoCountGroup* group = made.GetComponent<GameMenuPanelCargoCountGroup>();
    if (!group) {
        engine::Log::Error(
            "GameRewardEarningsPanel: the count group template has no GameMenuPanelCargoCountGroup");
        engine::Destroy(&made);
        return nullptr;
    }
    group->cargo = cargo;
    group->SetTotal(total);
    cargoCounts.emplace_back(group);
    return group;
}

void GameRewardEarningsPanel::OnEnable() {
    // The groups are made at the panel's first frame after it is enabled: while its window is still being
    // switched on, objects made under it would not join the canvas.
    startPending_ = true;
}

void GameRewardEarningsPanel::BeginCounting() {
    const LevelStats* stats = round_.stats.Get();
    if (!stats || !stats->hasFinished || shouldCompleteAnimation) return;
    const bool pickupRound = iconForPickupRound && HasFlag(round_.hud, HUDElement::PICKUP_COUNT) &&
                             !HasFlag(round_.hud, HUDElement::CARGO_COUNT);
    int counted = 0;
    int coins = 0;
    int tokens = 0;
    if (pickupRound) {
        if (engine::ui::Text* heading = deliveredLabelText.Get()) heading->SetText(pickupsCollectedString);
        if (GameMenuPanelCargoCountGroup* group = MakeGroup(Cargo{}, stats->numPickupsThisRound))
            if (engine::ui::Image* icon = group->icon.Get()) icon->SetSprite(iconForPickupRound);
        counted = stats->numPickupsThisRound;
        coins = stats->pickupValueCollectedThisRound.ValueOf(CurrencyAmount::COINS);
    } else {
        if (engine::ui::Text* heading = deliveredLabelText.Get()) heading->SetText(deliveredString);
        for (const CargoRoundStats& kind : stats->cargoStats)
            MakeGroup(kind.cargo, kind.delivered());
        counted = stats->cargoDeliveredThisRound();
        const MultiCurrency value = stats->cargoValueThisRound();
        coins = value.ValueOf(CurrencyAmount::COINS);
        tokens = value.ValueOf("Tokens");
    }
    if (engine::ui::Text* label = coinEarningsLabel.Get()) label->SetText("0");
    for (engine::GameObject* go : {coinTokenEarningsSpacer.Get(), tokenEarningsIcon.Get()})
        if (go) go->SetActive(tokens > 0);
    if (engine::ui::Text* label = tokenEarningsLabel.Get()) {
        label->SetText("0");
        label->gameObject().SetActive(tokens > 0);
    }
    if (engine::ui::Button* skip = skipClickArea.Get()) {
        skip_ = skip->onClick.Subscribe([this] { OnClicked(); });
        skip->gameObject().SetActive(true);
    }
    coinEarningsValueTicker = {};
    tokenEarningsValueTicker = {};
    if (engine::GameObject* canvas = earningsCanvas.Get()) canvas->SetActive(false);
    engine::StartRoutine(*this, EarningsRoutine(counted, coins, tokens));
}

engine::Routine GameRewardEarningsPanel::EarningsRoutine(int counted, int coins, int tokens) {
    if (counted > 0) {
        const std::vector<engine::Ref<GameMenuPanelCargoCountGroup>> groups = cargoCounts;
        for (const auto& group : groups)
            co_await GroupRoutine(group);
    }
    if (engine::GameObject* canvas = earningsCanvas.Get()) canvas->SetActive(true);
    coinEarningsValueTicker.SetTarget(coins);
    tokenEarningsValueTicker.SetTarget(tokens);
    if (engine::ui::Button* skip = skipClickArea.Get()) skip->gameObject().SetActive(false);
    shouldCompleteAnimation = true;
    if (HasFinishedAnimation.HasSubscribers()) HasFinishedAnimation.Invoke();
}

engine::Routine GameRewardEarningsPanel::GroupRoutine(engine::Ref<GameMenuPanelCargoCountGroup> ref) {
    GameMenuPanelCargoCountGroup* group = ref.Get();
    if (!group) co_return;
    const int n = group->total;
    const float duration = timeToPlayForCargoCount.Evaluate(static_cast<float>(n));
    float elapsed = 0.0f;
    while (elapsed < duration && !shouldCompleteAnimation) {
        co_await engine::NextFrame{};
        if (!(group = ref.Get())) co_return;
        elapsed += engine::Time::deltaTime();
        const int c = std::min(n, static_cast<int>(std::floor(elapsed * static_cast<float>(n) / duration)));
        group->SetCount(countUp ? c : n - c);
        // The icon swells with each unit: the curve is read across each unit's share of the time.
        const float perUnit = n > 0 ? duration / static_cast<float>(n) : duration;
        const float within = perUnit > 0.0f ? std::fmod(elapsed, perUnit) / perUnit : 1.0f;
        if (engine::ui::Image* icon = group->icon.Get())
            icon->transform().localScale = engine::Vector3(scaleCurvePerCargo.Evaluate(within));
    }
    if (!(group = ref.Get())) co_return;
    group->SetCount(countUp ? n : 0);
    if (engine::ui::Image* icon = group->icon.Get()) icon->transform().localScale = engine::Vector3(1.0f);
}

void GameRewardEarningsPanel::OnClicked() {
    if (engine::ui::Button* skip = skipClickArea.Get()) skip->gameObject().SetActive(false);
    shouldCompleteAnimation = true;
}

void GameRewardEarningsPanel::Update() {
    if (startPending_) {
        startPending_ = false;
        BeginCounting();
    }
    const float dt = engine::Time::deltaTime() * 3.0f;
    if (coinEarningsValueTicker.Update(dt))
        if (engine::ui::Text* label = coinEarningsLabel.Get())
            label->SetText(hud::FormatN0(coinEarningsValueTicker.value()));
    if (tokenEarningsValueTicker.Update(dt))
        if (engine::ui::Text* label = tokenEarningsLabel.Get())
            label->SetText(hud::FormatN0(tokenEarningsValueTicker.value()));
}

void GameRewardEarningsPanel::OnDestroy() {
    skip_ = {};
}

}  // namespace sy
