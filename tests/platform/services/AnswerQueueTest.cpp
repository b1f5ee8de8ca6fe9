#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "platform/services/AnswerQueue.h"

using namespace engine;

namespace {

TEST(AnswerQueueTest, DeliversInOrderAndKeepsAnswersPostedMeanwhileForTheNextPump) {
    AnswerQueue queue;
    std::string heard;
    queue.Post([&] { heard += "a"; });
    queue.Post([&] {
        heard += "b";
        queue.Post([&] { heard += "c"; });  // a request made from an answer
    });
    queue.Pump();
    EXPECT_EQ(heard, "ab");
    EXPECT_EQ(queue.Pending(), 1u);
    queue.Pump();
    EXPECT_EQ(heard, "abc");
    EXPECT_EQ(queue.Pending(), 0u);
    queue.Pump();  // nothing waits
    EXPECT_EQ(heard, "abc");
}

// The batch's storage is handed back and forth between pumps; nothing may be lost or
// delivered twice when answers come from another thread meanwhile.
TEST(AnswerQueueTest, EveryAnswerFromAnotherThreadIsDeliveredOnce) {
    AnswerQueue queue;
    int delivered = 0;
    constexpr int kAnswers = 2000;
    std::atomic<bool> posted{false};
    std::thread poster([&] {
        for (int i = 0; i < kAnswers; ++i) queue.Post([&delivered] { ++delivered; });
        posted = true;
    });
    while (!posted) {
        queue.Pump();
        std::this_thread::yield();
    }
    poster.join();
    queue.Pump();
    EXPECT_EQ(delivered, kAnswers);
}

}  // namespace
