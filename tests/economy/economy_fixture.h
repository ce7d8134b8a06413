#pragma once
// Shared set-up of the economy tests: a running engine, stored settings in a temporary folder, a fixed
// clock and device, a loaded save owner, and a fresh currency manager handed that owner. Restart() writes
// the save and starts the save owner again from what was stored, as a new run of the game would.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "economy/currency/currency_collection_animation.h"
#include "economy/currency/currency_manager.h"
#include "engine/app/screen.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "playerdata/player_progression.h"
#include "playerdata/save_fixture.h"
#include "support/engine_fixture.h"

namespace economy_test {

class EconomyTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        env.emplace();
        sy::economy::CurrencyManager::ResetInstance();
        StartSaveOwner();
    }
    void TearDown() override {
        StopSaveOwner();
        sy::economy::CurrencyManager::ResetInstance();
        EngineTest::TearDown();
        env.reset();
    }

    void StartSaveOwner() {
        engine::GameObject& go = engine::GameObject::Create("PlayerProgression", nullptr);
        go.SetActive(false);
        progression = &go.AddComponent<sy::PlayerProgression>();
        progression->openingBalances = openingBalances;
        go.SetActive(true);
        // As the game's assembly does once the boot has made the save's owner.
        sy::economy::CurrencyManager::Instance().SetSaveOwner(progression);
    }
    void StopSaveOwner() {
        if (progression) engine::DestroyImmediate(&progression->gameObject());
        progression = nullptr;
    }
    /// Writes the save and loads it again in a new save owner.
    void Restart() {
        progression->SaveImmediately();
        StopSaveOwner();
        sy::economy::CurrencyManager::ResetInstance();
        StartSaveOwner();
    }
    sy::PlayerDataStore& save() { return *progression->activePlayerData(); }
    /// An overlay canvas over a screen of `w` by `h`.
    static engine::GameObject& MakeCanvas(int w, int h) {
        engine::Screen::SetSize(w, h);
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        canvas.layer = engine::ui::UI_LAYER;
        canvas.AddComponent<engine::ui::Canvas>();
        return canvas;
    }
    /// The coin fly-in of `currency`, over the whole canvas.
    static sy::economy::CurrencyCollectionAnimation& MakeCoinAnimation(
        engine::GameObject& canvas, const sy::economy::Currency& currency) {
        engine::GameObject& go = engine::GameObject::Create("Coins " + currency.name(), &canvas.transform());
        go.layer = engine::ui::UI_LAYER;
        engine::ui::RectTransform::Of(go).StretchToParent();
        auto& animation = go.AddComponent<sy::economy::CurrencyCollectionAnimation>();
        animation.forCurrency = currency;
        return animation;
    }
    std::int64_t Balance(const std::string& currency) { return progression->GetBalance(currency); }
    void SetBalance(const std::string& currency, std::int64_t v) { progression->SetBalance(currency, v); }

    std::optional<save_test::SaveEnvironment> env;
    std::vector<std::pair<std::string, std::int64_t>> openingBalances;
    sy::PlayerProgression* progression = nullptr;
    engine::LogCapture log;
};

}  // namespace economy_test
