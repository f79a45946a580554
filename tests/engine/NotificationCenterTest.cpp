/*
 * Checks that the notification centre calls observers synchronously, in the order they were added,
 * and stays consistent when a callback changes it. Observers append tags to a log, and each test
 * compares that log with the expected sequence after a post. The centre is a singleton, so the
 * fixture resets the engine before and after every test to keep observers from leaking into the
 * next one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Engine.h"
#include "engine/base/NotificationCenter.h"

using engine::NotificationCenter;

namespace {

class NotificationCenterTest : public ::testing::Test {
public:
    void SetUp() override { engine::resetEngine(); }
    // Observers capture the fixture by pointer, so they must be dropped before it is destroyed.
    void TearDown() override { engine::resetEngine(); }
    NotificationCenter* nc() { return NotificationCenter::getInstance(); }
    // An observer that logs its tag when called.
    void observe(void* target, const std::string& name, const std::string& tag) {
        nc()->addObserver(target, name, [this, tag] { log.push_back(tag); });
    }
    std::vector<std::string> log;
    // Only the addresses matter: each serves as the identity of an observer's target.
    int a = 0, b = 0, c = 0;
};

// The target of b is registered before that of a, so the expected log shows that order follows
// registration and not the targets. A post without observers does nothing.
TEST_F(NotificationCenterTest, DeliversSynchronouslyInTheOrderAdded) {
    observe(&b, "gold_count_change", "b");
    observe(&a, "gold_count_change", "a");
    observe(&a, "mail_changed", "a-mail");
    observe(&c, "gold_count_change", "c");
    nc()->postNotification("gold_count_change");
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a", "c"}));
    log.clear();
    nc()->postNotification("nobody_listens");
    EXPECT_TRUE(log.empty());
}

TEST_F(NotificationCenterTest, RemovingObserversByNameOrTarget) {
    observe(&a, "x", "a-x");
    observe(&a, "y", "a-y");
    observe(&b, "x", "b-x");
    // Needs both target and name to match: a keeps its observer for "y", and b keeps its own for
    // "x".
    nc()->removeObserver(&a, "x");
    nc()->postNotification("x");
    nc()->postNotification("y");
    EXPECT_EQ(log, (std::vector<std::string>{"b-x", "a-y"}));
    log.clear();
    nc()->removeAllObservers(&a);
    nc()->postNotification("x");
    nc()->postNotification("y");
    EXPECT_EQ(log, (std::vector<std::string>{"b-x"}));
}

// A removal during a post takes effect at once for observers not yet called, while an added
// observer waits for the next post. The base order is b, a, c, d; when a removes c, the first post
// logs b, a, d, but when it adds one, "new" appears only in the second.
TEST_F(NotificationCenterTest, ChangesDuringAPostTakeEffectSafely) {
    struct Case {
        const char* what;
        // Run by observer "a" during the first post.
        void (*action)(NotificationCenterTest&);
        std::vector<std::string> firstPost, secondPost;
    };
    const Case cases[] = {
        {"a removes a later observer",
         [](NotificationCenterTest& t) { t.nc()->removeObserver(&t.c, "go"); },
         {"b", "a", "d"}, {"b", "a", "d"}},
        {"a removes an earlier observer",
         [](NotificationCenterTest& t) { t.nc()->removeAllObservers(&t.b); },
         {"b", "a", "c", "d"}, {"a", "c", "d"}},
        {"a removes itself",
         [](NotificationCenterTest& t) { t.nc()->removeAllObservers(&t.a); },
         {"b", "a", "c", "d"}, {"b", "c", "d"}},
        {"a adds an observer",
         [](NotificationCenterTest& t) { t.observe(&t.c, "go", "new"); },
         {"b", "a", "c", "d"}, {"b", "a", "c", "d", "new"}},
        {"a posts another name",
         [](NotificationCenterTest& t) { t.nc()->postNotification("inner"); },
         {"b", "a", "inner", "c", "d"}, {"b", "a", "c", "d"}},
    };
    for (const auto& cs : cases) {
        SCOPED_TRACE(cs.what);
        // Drops the previous case's observers, whose closures refer to locals of that pass of the
        // loop.
        engine::resetEngine();
        log.clear();
        bool first = true;
        observe(&b, "go", "b");
        nc()->addObserver(&a, "go", [this, &cs, &first] {
            log.push_back("a");
            // Limits the action to the first post, so the second shows only its lasting effect.
            if (first) {
                first = false;
                cs.action(*this);
            }
        });
        observe(&c, "go", "c");
        int d = 0;
        observe(&d, "go", "d");
        observe(&d, "inner", "inner");
        nc()->postNotification("go");
        EXPECT_EQ(log, cs.firstPost);
        log.clear();
        nc()->postNotification("go");
        EXPECT_EQ(log, cs.secondPost);
    }
}

TEST_F(NotificationCenterTest, ObserverRemovingItselfKeepsItsCallbackAliveUntilItReturns) {
    auto state = std::make_shared<std::string>("alive");
    nc()->addObserver(&a, "go", [this, state] {
        nc()->removeAllObservers(&a);
        log.push_back(*state);  // the closure must still be valid here
    });
    // Leaves the closure's copy as the only owner of the string. If removing the observer
    // destroyed the running closure, the string would be gone before the log line reads it.
    state.reset();
    nc()->postNotification("go");
    nc()->postNotification("go");
    EXPECT_EQ(log, (std::vector<std::string>{"alive"}));
}

// The callback destroys the very object that is delivering. Delivery must stop without reaching b,
// and the next getInstance makes a new centre.
TEST_F(NotificationCenterTest, DestroyingTheCentreDuringAPostStopsDelivery) {
    nc()->addObserver(&a, "go", [this] {
        log.push_back("a");
        NotificationCenter::destroyInstance();
    });
    observe(&b, "go", "b");
    nc()->postNotification("go");
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    nc()->postNotification("go");  // a fresh centre has no observers
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
}

}  // namespace
