#pragma once
// The advert wrapper's fixture: the services' fixture with a manual clock and a fresh wrapper listening to
// the scripted advert service.
#include <memory>

#include "core/time/zintu_time.h"
#include "core/time/zintu_time_manual_clock.h"
#include "engine/platform/advert_service.h"
#include "services/ads_helper.h"
#include "services_fixture.h"

namespace services_test {

class AdsHelperTest : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        clock = std::make_shared<sy::ManualUnbiasedClock>(
            sy::DateTime::FromCivil(2024, 6, 1, 12, 0, 0, sy::DateTimeKind::Utc));
        sy::ZintuTime::SetClock(clock);
        sy::AdsHelper::ResetSalvageBlock();
        sy::AdsHelper::Init();
        ads = sy::AdsHelper::instance();
        ASSERT_NE(ads, nullptr);
        listener = adverts->Listener();
        ASSERT_EQ(listener, ads);
    }
    void TearDown() override {
        sy::AdsHelper::isAutomatedPlayerRunning = {};
        sy::AdsHelper::pauseAllSound = {};
        ServicesTest::TearDown();
    }

    std::shared_ptr<sy::ManualUnbiasedClock> clock;
    sy::AdsHelper* ads = nullptr;
    engine::AdvertListener* listener = nullptr;
};

}  // namespace services_test
