#pragma once
// A running engine with stored settings in a temporary folder and recording twins of every platform
// service; everything is put back when the test ends.
#include <filesystem>
#include <memory>

#include "core/time/zintu_time.h"
#include "engine/log/log.h"
#include "engine/platform/platform_services.h"
#include "engine/settings/settings.h"
#include "support/engine_fixture.h"

namespace services_test {

class ServicesTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Settings::Main().Load(settingsDir.path() / "settings.json");
        engine::PlatformServices::SetDialogs(dialogs);
        engine::PlatformServices::SetNotifications(notifications);
        engine::PlatformServices::SetShell(shell);
        engine::PlatformServices::SetAdverts(adverts);
        engine::PlatformServices::SetReview(review);
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::PlatformServices::Reset();
        engine::Settings::Main().DeleteAll();
        // Back to memory only: a file here would take the next tests' saves to disk, in a folder of this
        // test's, where a later test's save would find and restore them from its backup.
        engine::Settings::Main().Load(std::filesystem::path());
        sy::ZintuTime::SetClock(nullptr);
    }

    testing_support::TempDir settingsDir;
    std::shared_ptr<engine::RecordingNativeDialogs> dialogs =
        std::make_shared<engine::RecordingNativeDialogs>();
    std::shared_ptr<engine::RecordingNotificationService> notifications =
        std::make_shared<engine::RecordingNotificationService>();
    std::shared_ptr<engine::RecordingSystemShell> shell = std::make_shared<engine::RecordingSystemShell>();
    std::shared_ptr<engine::RecordingAdvertService> adverts =
        std::make_shared<engine::RecordingAdvertService>();
    std::shared_ptr<engine::RecordingReviewService> review =
        std::make_shared<engine::RecordingReviewService>();
    engine::LogCapture log;
};

}  // namespace services_test
