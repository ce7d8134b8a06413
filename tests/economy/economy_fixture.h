#pragma once
// Shared set-up of the economy tests: a running engine, stored settings in a temporary folder, a fixed
// clock and device, a loaded save owner, and a fresh currency manager. Restart() writes the save and starts
// the save owner again from what was stored, as a new run of the game would.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "economy/currency/currency_manager.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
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
    std::int64_t Balance(const std::string& currency) { return progression->GetBalance(currency); }
    void SetBalance(const std::string& currency, std::int64_t v) { progression->SetBalance(currency, v); }

    std::optional<save_test::SaveEnvironment> env;
    std::vector<std::pair<std::string, std::int64_t>> openingBalances;
    sy::PlayerProgression* progression = nullptr;
    engine::LogCapture log;
};

}  // namespace economy_test
