/*
 * Checks when a requested scene load falls due, which of several requests wins, and how load and
 * unload callbacks run. Each test gets a new loader from the fixture, while the scene names go
 * into a registry reached through static calls. Frame numbers are passed in by hand, so no frames
 * have to run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/SceneLoader.h"
#include "platform/core/SceneRegistry.h"

using namespace engine;

namespace {

class SceneLoaderTest : public ::testing::Test {
protected:
    SceneLoaderTest() {
        // With the tests in one process this runs again for each of them, so Register has to
        // accept a name it already holds.
        SceneRegistry::Register("loader-a", [](Scene&) {});
        SceneRegistry::Register("loader-b", [](Scene&) {});
    }
    SceneLoader loader;
};

TEST_F(SceneLoaderTest, ASynchronousLoadIsDueInTheFrameThatAskedAndAnAsynchronousOneInTheNext) {
    loader.Request("loader-a", false, 5);
    EXPECT_EQ(loader.TakeDue(5).name, "loader-a");
    // Taking a load uses it up, so a second call in the same frame gets an inactive one.
    EXPECT_FALSE(loader.TakeDue(5).active);
    auto operation = loader.Request("loader-b", true, 6);
    ASSERT_NE(operation, nullptr);
    EXPECT_FALSE(loader.TakeDue(6).active);
    SceneLoader::PendingLoad due = loader.TakeDue(7);
    EXPECT_EQ(due.name, "loader-b");
    EXPECT_EQ(due.operation, operation);
}

TEST_F(SceneLoaderTest, TheFirstRequestWinsAndALaterAsynchronousOneSharesItsProgress) {
    auto first = loader.Request("loader-a", true, 1);
    // The second name is dropped, yet its caller gets the first load's operation to wait on.
    auto second = loader.Request("loader-b", true, 1);
    EXPECT_EQ(second, first);
    EXPECT_EQ(loader.TakeDue(2).name, "loader-a");
}

TEST_F(SceneLoaderTest, AnUnknownSceneIsRefusedAndItsOperationIsDone) {
    auto operation = loader.Request("no-such-scene", true, 1);
    ASSERT_NE(operation, nullptr);
    EXPECT_TRUE(operation->isDone);
    EXPECT_FALSE(loader.TakeDue(2).active);
    EXPECT_EQ(SceneRegistry::Find("no-such-scene"), nullptr);
}

TEST_F(SceneLoaderTest, CallbacksRunByKindInOrderAndMayRemoveThemselves) {
    std::vector<std::string> heard;
    // Declared ahead of the callback and captured by reference, because the id is known only after
    // AddCallback returns.
    int once = 0;
    once = loader.AddCallback(true, [&](const std::string& name) {
        heard.push_back("once:" + name);
        loader.RemoveCallback(once);
    });
    loader.AddCallback(true, [&](const std::string& name) { heard.push_back("loaded:" + name); });
    loader.AddCallback(false, [&](const std::string& name) { heard.push_back("unloaded:" + name); });
    loader.NotifyLoaded("a");
    loader.NotifyUnloaded("a");
    loader.NotifyLoaded("b");
    EXPECT_EQ(heard, (std::vector<std::string>{"once:a", "loaded:a", "unloaded:a", "loaded:b"}));
}

}  // namespace
