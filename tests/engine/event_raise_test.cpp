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

TEST(EventRaiseTest, HandlersAddedDuringARaiseJoinInOrderUnlessRemovedFirst) {
    Event<> event;
    std::vector<std::string> heard;
    Subscription outer, inner, kept, dropped;
    bool nested = false;
    outer = event.Subscribe([&] {
        heard.push_back("outer");
        if (nested) return;
        nested = true;
        kept = event.Subscribe([&] { heard.push_back("kept"); });
        dropped = event.Subscribe([&] { heard.push_back("dropped"); });
        event.Invoke();  // a raise inside a raise: the new handlers still wait
        dropped.Reset();
    });
    inner = event.Subscribe([&] { heard.push_back("inner"); });
    event.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"outer", "outer", "inner", "inner"}));
    EXPECT_EQ(event.SubscriberCount(), 3);
    heard.clear();
    event.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"outer", "inner", "kept"}));
    event.Clear();
    EXPECT_FALSE(kept.IsActive());
    EXPECT_FALSE(event.HasSubscribers());
    event.Invoke();  // nothing left to call, and no storage to call it from
    EXPECT_EQ(heard.size(), 3u);
}

}  // namespace
}  // namespace engine
