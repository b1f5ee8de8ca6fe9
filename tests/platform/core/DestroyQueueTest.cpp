#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"

using namespace engine;

namespace {

// Marks itself on its first request, as objects do, and destroys a follower when destroyed.
class Piece : public Behaviour {
public:
    Piece* follower = nullptr;
};

class DestroyQueueTest : public ::testing::Test {
protected:
    Piece* Make(const std::string& name) { return GameObject::Create(name)->AddComponent<Piece>(); }
    // Destroys at once what the queue hands over, noting its name; a piece's follower joins
    // the same pass, as an OnDestroy that destroys more would.
    void Process(double now) {
        queue.Process(
            now, [](Object&) { return true; },
            [this](Object& target) {
                auto& piece = static_cast<Piece&>(target);
                destroyed.push_back(piece.name());
                if (piece.follower != nullptr) queue.Add(*std::exchange(piece.follower, nullptr));
            });
    }

    Runtime runtime;
    DestroyQueue queue;
    std::vector<std::string> destroyed;
};

TEST_F(DestroyQueueTest, TimedEntriesWaitForTheirGameTime) {
    Piece* soon = Make("soon");
    Piece* later = Make("later");
    queue.AddTimed(*later, 2.0);
    queue.AddTimed(*soon, 1.0);
    Process(0.5);
    EXPECT_TRUE(destroyed.empty());
    Process(1.0);
    EXPECT_EQ(destroyed, (std::vector<std::string>{"soon"}));
    Process(3.0);
    EXPECT_EQ(destroyed, (std::vector<std::string>{"soon", "later"}));
    EXPECT_TRUE(queue.empty());
}

TEST_F(DestroyQueueTest, WhatADestructionQueuesGoesInTheSamePass) {
    Piece* first = Make("first");
    first->follower = Make("follower");
    queue.Add(*first);
    Process(0.0);
    EXPECT_EQ(destroyed, (std::vector<std::string>{"first", "follower"}));
}

TEST_F(DestroyQueueTest, AnEntryWhoseTargetIsAlreadyGoneIsSkipped) {
    Piece* gone = Make("gone");
    queue.Add(*gone);
    queue.AddTimed(*gone, 0.0);
    Object::Destroy(&gone->gameObject());
    runtime.RunFrame(0.0);  // the runtime's own queue destroys it first
    Process(1.0);
    EXPECT_TRUE(destroyed.empty());
}

}  // namespace
