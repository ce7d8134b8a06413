// Pricing a length of time: straight lines between the units around the span, whole weeks scaled, and
// continuous at every band edge.
#include <gtest/gtest.h>

#include "economy/currency/currency_time_matrix.h"
#include "engine/assets/resources.h"

namespace {

using namespace sy::economy;
using U = CurrencyTimeMatrix::TimeUnit;

sy::TimeSpan Seconds(double s) {
    return std::chrono::duration_cast<sy::TimeSpan>(std::chrono::duration<double>(s));
}

TEST(CurrencyTimeMatrixTest, PricesFollowTheLinesBetweenUnits) {
    CurrencyTimeMatrix m;
    m.currency = Currency::Tokens();
    m.SetCost(U::SECONDS, 10);
    m.SetCost(U::MINUTES, 70);
    m.SetCost(U::HOURS, 130);
    m.SetCost(U::DAYS, 1000);
    m.SetCost(U::WEEKS, 4000);
    struct Case {
        double seconds;
        int price;
    };
    for (const Case& c :
         std::vector<Case>{{0, 9},  // extrapolated below the second's cost
                           {1, 10},
                           {0.2, 10},          // a part-second counts as one
                           {60, 70},           // one minute exactly: the second-to-minute line's end
                           {1830, 100},        // half way from a minute to an hour
                           {3600, 130},        // one hour exactly: still the minute-to-hour line, at its end
                           {86400, 1000},      // one day
                           {86400 * 4, 2500},  // half way from a day to a week
                           {3601, 130},  // just past an hour: the hour-to-day line starts at the same price
                           {86400 * 7, 4000},
                           {86400 * 14, 8000},
                           {86400 * 10.5, 6000}}) {
        EXPECT_EQ(m.GetCost(Seconds(c.seconds)).value, c.price) << c.seconds << " s";
    }
    EXPECT_EQ(m.GetCost(Seconds(30)).currency, Currency::Tokens());
}

TEST(CurrencyTimeMatrixTest, TheShippedHurryPriceLoads) {
    engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);
    auto m = engine::Resources::Load<CurrencyTimeMatrix>("economy/hurry_price");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->GetCost(Seconds(3600)).value, 10);
}

}  // namespace
