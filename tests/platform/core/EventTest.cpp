#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Event.h"

using namespace engine;

namespace {

// Handlers that change the list while it runs: what was listening when the run began runs
// to the end of it, and changes count from the next run (a run started by a handler is one).
class EventTest : public ::testing::Test {
protected:
    // Adds a handler that writes its letter, then does what the test asks.
    int Add(char letter, std::function<void()> then = {}) {
        return event.AddListener([this, letter, then] {
            heard += letter;
            if (then) then();
        });
    }
    std::string Run() {
        heard.clear();
        event.Invoke();
        return heard;
    }

    Event<> event;
    std::string heard;
};

TEST_F(EventTest, AHandlerRemovingItselfAndTheNextStillLetsBothFinishThisRun) {
    int a = 0;
    int b = 0;
    a = Add('a', [&] {
        event.RemoveListener(a);
        event.RemoveListener(b);
    });
    b = Add('b');
    Add('c');
    EXPECT_EQ(Run(), "abc");
    EXPECT_EQ(event.listenerCount(), 1);
    EXPECT_EQ(Run(), "c");
}

TEST_F(EventTest, AHandlerAddedDuringARunWaitsForTheNext) {
    bool added = false;
    Add('a', [&] {
        if (added) return;
        added = true;
        Add('n');
    });
    EXPECT_EQ(Run(), "a");
    EXPECT_EQ(Run(), "an");
}

TEST_F(EventTest, ARunStartedByAHandlerSeesTheChangesMadeBeforeIt) {
    int b = 0;
    bool nested = false;
    Add('a', [&] {
        if (nested) return;
        nested = true;
        event.RemoveListener(b);
        Add('n');
        event.Invoke();  // runs a (which does nothing now), c and n
    });
    b = Add('b');
    Add('c');
    EXPECT_EQ(Run(), "aacnbc");
    EXPECT_EQ(Run(), "acn");
}

TEST_F(EventTest, RemovingEveryHandlerDuringARunEmptiesTheListAfterIt) {
    Add('a', [&] { event.RemoveAllListeners(); });
    Add('b');
    EXPECT_EQ(Run(), "ab");
    EXPECT_EQ(event.listenerCount(), 0);
    EXPECT_EQ(Run(), "");
}

// The running handler's own state must stay where it is while the list grows under it
// (the sanitizer build catches a handler that was moved or freed).
TEST_F(EventTest, AHandlerThatAddsManyKeepsRunningOnItsOwnState) {
    std::vector<std::string> words{"one", "two"};
    std::string seen;
    event.AddListener([&, words] {
        for (int i = 0; i < 100; ++i) event.AddListener([] {});
        for (const std::string& w : words) seen += w;
    });
    event.Invoke();
    EXPECT_EQ(seen, "onetwo");
    EXPECT_EQ(event.listenerCount(), 101);
}

TEST(TypedEventTest, ArgumentsReachEveryHandler) {
    Event<int, const std::string&> event;
    std::vector<std::string> heard;
    event.AddListener([&](int n, const std::string& s) { heard.push_back(s + std::to_string(n)); });
    event.AddListener([&](int n, const std::string& s) { heard.push_back(std::to_string(n) + s); });
    event.Invoke(7, "x");
    EXPECT_EQ(heard, (std::vector<std::string>{"x7", "7x"}));
}

}  // namespace
