// The save of a player far into the game (200 cities of progress, 1,500 tiles, a full consent log, about
// 1 MB of JSON): loading, writing and hashing it, next to a bare nlohmann parse and dump and a bare simdjson
// parse of the same text; the merge of it with the server's copy of another device (both loaded, merged, the
// result written); and the upload's groups and chunks made from it. Goals: load + write under 15 ms together
// and under half of the bare nlohmann parse + dump, and the load within twice the bare simdjson parse, all
// measured in the same run.
#include <benchmark/benchmark.h>

#include <simdjson.h>

#include <optional>

#include "backend/player_data_adapter.h"
#include "core/time/zintu_time.h"
#include "engine/codec/md5.h"
#include "engine/log/log.h"
#include "playerdata/device/install_id.h"
#include "playerdata/merge/merging.h"
#include "playerdata/save/player_data_store.h"
#include "summary_reporter.h"

namespace {

using namespace sy;

PlayerDataStore MakeLargeSave() {
    PlayerDataStore save = PlayerDataStore::CreateNewPlayer();
    for (int i = 0; i < 200; ++i) {
        LevelProgress& city = save.GetLocationProgressFromCityName("City_" + std::to_string(i));
        city.totalTrains = 100 + i;
        city.totalFreightDelivered = 5000 + i;
        city.roundsPlayed = 40 + i;
        city.totalCoinsEarned = 900 * i;
        city.playableCargo.push_back({Cargo{{"CARGO_COAL"}}});
        city.collectableCargo.cargoList = {{Cargo{{"CARGO_WOOD"}}, 4}, {Cargo{{"CARGO_STEEL"}}, 2}};
        city.isConnected = true;
        city.isDiscovered = true;
        LevelProgress::PopulateCityLevels(city.cityLevels, 6);
        for (int k = 0; k < 100; ++k)
            city.objectiveProgress.compressedCompletedObjectives.push_back(fmt::format("{:X}", i * 100 + k));
        for (int k = 0; k < 40; ++k) {
            city.objectiveProgress.objectives[fmt::format("{:X}", i * 1000 + k)] = {
                ObjectiveProgress::State::INPROGRESS, k, 0, 2, true, false};
        }
    }
    for (int i = 0; i < 1500; ++i) {
        TileDefinition tile;
        tile.connections = {{CompassDirection::NORTH, CompassDirection::SOUTH},
                            {CompassDirection::EAST, CompassDirection::WEST}};
        tile.isOnMap = true;
        tile.placedCoordinate = {i % 60, i / 60};
        tile.tileValue = static_cast<TileValue>(i % 4);
        tile.count = 1;
        save.tiles.push_back(tile);
    }
    for (int i = 0; i < 300; ++i) {
        save.SetInt("Counter_" + std::to_string(i), i);
        save.SetFloat("Rate_" + std::to_string(i), 0.1f * static_cast<float>(i));
        save.SetTimeStamp("Stamp_" + std::to_string(i), ZintuTime::UtcNow());
    }
    for (int i = 0; i < 200; ++i)
        (i % 2 ? save.consentLog.RevokeConsent() : save.consentLog.GrantConsent());
    return save;
}

struct Fixture {
    Fixture() {
        engine::Log::SetLevel(engine::LogLevel::Error);  // the load logs the whole text at information level
        installId.emplace();
        save = MakeLargeSave();
        text = save->ToJSON();
        // The other device's copy: further in some cities, behind in others, with its own counters.
        PlayerDataStore other = PlayerDataStore::Load(text);
        for (auto& [name, city] : other.levelProgress)
            city.roundsPlayed += name.size() % 3 == 0 ? 5 : -5;
        other.totalTrains += 40;
        for (int i = 0; i < 300; i += 2)
            other.SetInt("Counter_" + std::to_string(i), 1000 + i);
        serverText = other.ToJSON();
    }
    std::optional<InstallID> installId;
    std::optional<PlayerDataStore> save;
    std::string text;
    std::string serverText;
};

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

void BM_SaveLoad(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state) {
        PlayerDataStore::LoadResult loaded = PlayerDataStore::LoadWithOutcome(f.text);
        benchmark::DoNotOptimize(loaded.store.totalTrains);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.text.size()));
    state.counters["json_bytes"] = static_cast<double>(f.text.size());
}

void BM_SaveWrite(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state)
        benchmark::DoNotOptimize(f.save->ToJSON());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.text.size()));
}

void BM_SaveHash(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state)
        benchmark::DoNotOptimize(f.save->ComputeHash());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.text.size()));
}

void BM_Md5OfText(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::Md5::Hex(f.text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.text.size()));
}

void BM_NlohmannParse(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::ordered_json::parse(f.text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.text.size()));
}

void BM_NlohmannDump(benchmark::State& state) {
    Fixture& f = Shared();
    const nlohmann::ordered_json j = nlohmann::ordered_json::parse(f.text);
    for (auto _ : state)
        benchmark::DoNotOptimize(j.dump());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.text.size()));
}

/// The fastest parse at hand: simdjson's tree of the same text, with its parser and padded copy kept from
/// run to run as that library is meant to be used.
void BM_SimdjsonParse(benchmark::State& state) {
    Fixture& f = Shared();
    const simdjson::padded_string padded(f.text);
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element root;
        if (parser.parse(padded).get(root) != simdjson::SUCCESS) {
            state.SkipWithError("simdjson refused the save");
            return;
        }
        benchmark::DoNotOptimize(root);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.text.size()));
}

/// What applying a merge costs: both copies read from their texts, merged field by field, the result written.
void BM_SaveLoadMergeWrite(benchmark::State& state) {
    Fixture& f = Shared();
    const MergingInfo info{MergingSource::LOCAL};
    for (auto _ : state) {
        const PlayerDataStore local = PlayerDataStore::Load(f.text);
        const PlayerDataStore server = PlayerDataStore::Load(f.serverText);
        PlayerDataStore merged = PlayerDataStore::FromMerging(local, server, info);
        benchmark::DoNotOptimize(merged.ToJSON());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.text.size()));
}

void BM_SaveMergeOnly(benchmark::State& state) {
    Fixture& f = Shared();
    const PlayerDataStore local = PlayerDataStore::Load(f.text);
    const PlayerDataStore server = PlayerDataStore::Load(f.serverText);
    const MergingInfo info{MergingSource::LOCAL};
    for (auto _ : state)
        benchmark::DoNotOptimize(PlayerDataStore::FromMerging(local, server, info).totalTrains);
}

/// What an upload costs before it is sent: the save written and cut into the back end's groups and chunks.
void BM_SaveUploadEntries(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state)
        benchmark::DoNotOptimize(PlayFabPlayerDataAdapter::DictionaryFromPlayerData(*f.save).size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.text.size()));
}

BENCHMARK(BM_SaveLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveLoadMergeWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveMergeOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveUploadEntries)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveHash)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Md5OfText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NlohmannParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NlohmannDump)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SimdjsonParse)->Unit(benchmark::kMillisecond);

void PrintSaveRatios(const bench::SummaryReporter& r, std::FILE* out) {
    const auto* load = r.Find("BM_SaveLoad");
    const auto* write = r.Find("BM_SaveWrite");
    const auto* parse = r.Find("BM_NlohmannParse");
    const auto* dump = r.Find("BM_NlohmannDump");
    const auto* simd = r.Find("BM_SimdjsonParse");
    if (!load) return;
    std::fprintf(out, "\nThe save's load against bare parses of the same text:\n");
    if (write && parse && dump && parse->realTime + dump->realTime > 0.0) {
        const double ratio = (load->realTime + write->realTime) / (parse->realTime + dump->realTime);
        std::fprintf(out, "  load + write / nlohmann parse + dump  %.3f  (goal <= 0.5: %s)\n", ratio,
                     ratio <= 0.5 ? "met" : "MISSED");
    }
    if (simd && simd->realTime > 0.0) {
        const double ratio = load->realTime / simd->realTime;
        std::fprintf(out, "  load / simdjson parse                 %.3f  (goal <= 2: %s)\n", ratio,
                     ratio <= 2.0 ? "met" : "MISSED");
    }
}

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithSummary(argc, argv, PrintSaveRatios);
}
