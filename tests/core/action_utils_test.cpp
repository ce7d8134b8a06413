/*
 * Checks that CallSafe forwards its arguments to a std::function or an engine::Event, and does
 * nothing when the function is empty or the event has no subscribers. The callables write what
 * they received into a local string, vector or counter, which the test compares after the call.
 * Subscribers run in order within the call itself, so an exception from one comes out of CallSafe
 * and those after it are skipped.
 */
#include "core/utils/action_utils.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using sy::ActionUtils;

TEST(ActionUtilsTest, UnsetCallbackAndSilentEventDoNothing) {
    std::function<void(int, float)> none;
    ActionUtils::CallSafe(none, 1, 2.0f);
    engine::Event<int> quiet;
    ActionUtils::CallSafe(quiet, 3);
    SUCCEED();
}

TEST(ActionUtilsTest, CallbacksOfZeroToFourArgumentsGetTheirArguments) {
    std::string got;
    std::function<void()> a0 = [&] { got += "0;"; };
    std::function<void(int)> a1 = [&](int a) { got += std::to_string(a) + ";"; };
    std::function<void(int, bool)> a2 = [&](int a, bool b) { got += std::to_string(a) + (b ? "t;" : "f;"); };
    std::function<void(int, int, std::string)> a3 = [&](int a, int b, std::string c) {
        got += std::to_string(a + b) + c + ";";
    };
    std::function<void(int, int, int, float)> a4 = [&](int a, int b, int c, float d) {
        got += std::to_string(a + b + c + static_cast<int>(d)) + ";";
    };
    // The callables append parts ending in a semicolon, so the string shows both values and call
    // order: 1 + 2 with x gives "3x;", and 1 + 2 + 3 + 4.0f cast to int gives "10;".
    ActionUtils::CallSafe(a0);
    ActionUtils::CallSafe(a1, 7);
    ActionUtils::CallSafe(a2, 2, true);
    ActionUtils::CallSafe(a3, 1, 2, std::string("x"));
    ActionUtils::CallSafe(a4, 1, 2, 3, 4.0f);
    EXPECT_EQ(got, "0;7;2t;3x;10;");
}

TEST(ActionUtilsTest, EventSubscribersRunInSubscriptionOrderWithTheSameArguments) {
    engine::Event<int, std::string> ev;
    std::vector<std::string> calls;
    auto s1 = ev.Subscribe([&](int n, std::string t) { calls.push_back("a" + std::to_string(n) + t); });
    auto s2 = ev.Subscribe([&](int n, std::string t) { calls.push_back("b" + std::to_string(n) + t); });
    auto s3 = ev.Subscribe([&](int n, std::string t) { calls.push_back("c" + std::to_string(n) + t); });
    ActionUtils::CallSafe(ev, 5, std::string("!"));
    EXPECT_EQ(calls, (std::vector<std::string>{"a5!", "b5!", "c5!"}));
}

TEST(ActionUtilsTest, AThrowingSubscriberStopsTheRaise) {
    engine::Event<> ev;
    int after = 0;
    auto s1 = ev.Subscribe([] { throw std::runtime_error("boom"); });
    auto s2 = ev.Subscribe([&] { ++after; });
    EXPECT_THROW(ActionUtils::CallSafe(ev), std::runtime_error);
    EXPECT_EQ(after, 0);
}
