#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/event/event.h"

namespace engine {
namespace {

TEST(EventRaiseTest, AHandlerThatSubscribesManyMoreKeepsItsOwnCapturesWhileItRuns) {
    Event<> event;
    std::vector<Subscription> added;
    std::vector<std::string> heard;
    // A capture too big for the handler's own buffer: it lives on the heap with the handler.
    const std::string tag(64, 'x');
    Subscription first = event.Subscribe([&, tag] {
        for (int i = 0; i < 200; ++i)
            added.push_back(event.Subscribe([&] { heard.push_back("late"); }));
        heard.push_back(tag);  // read after the handler list has grown
    });
    event.Invoke();
    ASSERT_EQ(heard.size(), 1u);  // handlers added during a raise wait for the next one
    EXPECT_EQ(heard[0], tag);
    heard.clear();
    first.Reset();
    event.Invoke();
    EXPECT_EQ(heard.size(), 200u);
}

TEST(EventRaiseTest, AHandlerThatUnsubscribesItselfAndOthersFinishesItsRaise) {
    Event<int> event;
    std::vector<int> heard;
    Subscription a, b, c;
    a = event.Subscribe([&](int v) {
        heard.push_back(v);
        a.Reset();
        b.Reset();
    });
    b = event.Subscribe([&](int v) { heard.push_back(v * 10); });
    c = event.Subscribe([&](int v) { heard.push_back(v * 100); });
    event.Invoke(1);
    event.Invoke(2);
    EXPECT_EQ(heard, (std::vector<int>{1, 100, 200}));
}

}  // namespace
}  // namespace engine
