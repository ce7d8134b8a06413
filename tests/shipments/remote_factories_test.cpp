// Factories configured remotely: every field of a record is checked, a bad record is logged and ignored
// without an exception leaving the update handler, and the factory never shows or counts as enabled.
#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "shipment_fixture.h"
#include "shipments/remote/map_location_factory_transient.h"
#include "shipments/remote/remote_factory_config.h"

namespace shipment_test {
namespace {

struct RecordCase {
    const char* json;
    bool ok;
    // Text that the error must contain, so a record has to fail for the expected reason; not
    // looked at when ok is true.
    const char* field;
};

TEST(RemoteFactoryRecords, EveryFieldIsChecked) {
    const RecordCase cases[] = {
        {R"({"c":[12,30],"name":"Factory_Mill","enabled":true})", true, ""},
        {R"({"name":"x","enabled":true})", false, "'c'"},
        {R"({"c":"12,30","name":"x","enabled":true})", false, "'c'"},
        {R"({"c":[12],"name":"x","enabled":true})", false, "'c'"},
        {R"({"c":[12,30,1],"name":"x","enabled":true})", false, "'c'"},
        {R"({"c":[12.5,30],"name":"x","enabled":true})", false, "'c'"},
        {R"({"c":[-1,30],"name":"x","enabled":true})", false, "outside"},
        {R"({"c":[64,3],"name":"x","enabled":true})", false, "outside"},
        {R"({"c":[1,2],"name":7,"enabled":true})", false, "'name'"},
        {R"({"c":[1,2],"enabled":true})", false, "'name'"},
        {R"({"c":[1,2],"name":"x","enabled":"yes"})", false, "'enabled'"},
        {R"([1,2])", false, "object"},
    };
    for (const RecordCase& k : cases) {
        std::string error;
        // The two 64s bound the coordinates to 0 to 63, which is why [64,3] is refused as outside.
        // The case texts are all well-formed JSON, so a failure comes from the record's content.
        const auto d = MapLocationFactoryTransient::Parse(nlohmann::json::parse(k.json), 64, 64, error);
        EXPECT_EQ(d.has_value(), k.ok) << k.json;
        if (!k.ok) {
            EXPECT_NE(error.find(k.field), std::string::npos) << k.json << " -> " << error;
        }
    }
    std::string error;
    const auto d = MapLocationFactoryTransient::Parse(nlohmann::json::parse(cases[0].json), 64, 64, error);
    ASSERT_TRUE(d);
    // The text form writes True with a capital, so it is not JSON and cannot be parsed back.
    EXPECT_EQ(d->ToString(), R"({"c":[12,30],"name":"Factory_Mill","enabled":True})");
}

class RemoteFactoryTest : public ShipmentTest {
  protected:
    void SetUp() override {
        ShipmentTest::SetUp();
        MakeMap(20, 20);
        CargoCity("Start", {2, 2}, "CARGO_COAL", true);
        registry->InitialiseConnections();
        RemoteFactoryConfig::Source& s = RemoteFactoryConfig::source();
        s.hasSynced = [] { return true; };
        // The string is parsed on every request, so a test can change the record between updates.
        // An empty value or another key means there is no record.
        s.getJson = [this](const std::string& key) -> std::optional<nlohmann::json> {
            if (key != "factory_mill" || value.empty()) return std::nullopt;
            return nlohmann::json::parse(value);
        };
        s.subscribeUpdates = [this](std::function<void()> h) {
            // Called before the move, which would leave h empty. The handler thus runs once on
            // subscribing and again on each update.
            h();
            return updated.Subscribe(std::move(h));
        };
    }
    // The source's functions capture this fixture, so they are dropped before it goes away.
    void TearDown() override {
        RemoteFactoryConfig::Reset();
        ShipmentTest::TearDown();
    }
    MapLocationFactoryTransient& Make() {
        auto& f = engine::GameObject::Create("Mill").AddComponent<MapLocationFactoryTransient>();
        f.remoteDataJson = "factory_mill";
        // The key is set only after AddComponent returns, so a read made during that call could
        // not have found the record.
        updated();  // the next remote update reads the record
        return f;
    }
    std::string value;
    engine::Event<> updated;
};

TEST_F(RemoteFactoryTest, AGoodRecordIsReadAndTheFactoryStaysHidden) {
    value = R"({"c":[12,15],"name":"Factory_Mill","enabled":true})";
    MapLocationFactoryTransient& f = Make();
    ASSERT_TRUE(f.remoteLoadedData());
    EXPECT_EQ(f.remoteLoadedData()->coord, (MapCoord{12, 15}));
    EXPECT_FALSE(f.gameObject().activeSelf());
    // The record says enabled is true, yet the factory must still report false.
    EXPECT_FALSE(f.IsEnabled());
}

TEST_F(RemoteFactoryTest, ABadRecordIsLoggedAndIgnoredAndALaterGoodOneIsRead) {
    // Row 99 lies beyond the 20 by 20 map, while the rest of the record is well-formed.
    value = R"({"c":[12,99],"name":"Factory_Mill","enabled":true})";
    engine::LogCapture log;
    MapLocationFactoryTransient* f = nullptr;
    // Make fires the update itself, so an exception escaping the handler would surface in this
    // call.
    EXPECT_NO_THROW(f = &Make());
    EXPECT_FALSE(f->remoteLoadedData());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "factory_mill"), 1);
    value = R"({"c":[1,2],"name":"Factory_Mill","enabled":false})";
    // The same component reads the new record, so one bad record must not end its subscription.
    EXPECT_NO_THROW(updated());
    ASSERT_TRUE(f->remoteLoadedData());
    EXPECT_FALSE(f->remoteLoadedData()->enabled);
}

}  // namespace
}  // namespace shipment_test
