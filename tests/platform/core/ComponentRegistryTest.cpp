/*
 * Fills a ComponentRegistry by hand and checks that Snapshot gives the live entries in the order
 * they were added, and that Held does not grow when components are removed and added again.
 */
#include <gtest/gtest.h>

#include "Trace.h"
#include "platform/core/ComponentRegistry.h"

using namespace engine;

namespace {

class Steppable : public Behaviour {};

TEST(ComponentRegistryTest, KeepsEnableOrderAndDropsWhatIsGone) {
    Runtime runtime;
    ComponentRegistry<Steppable> registry;
    auto* a = GameObject::Create("a")->AddComponent<Steppable>();
    GameObject* bObject = GameObject::Create("b");
    auto* b = bObject->AddComponent<Steppable>();
    auto* c = GameObject::Create("c")->AddComponent<Steppable>();
    registry.Add(c);
    registry.Add(a);
    registry.Add(b);
    registry.Add(a);  // once only
    registry.Remove(c);
    Object::Destroy(bObject);
    EXPECT_EQ(registry.Snapshot(), (std::vector<Steppable*>{a, b}));  // still here until the frame ends
    runtime.RunFrame(0.02);
    // Nobody called Remove for b; it drops out because its object was destroyed when the frame
    // ended.
    EXPECT_EQ(registry.Snapshot(), (std::vector<Steppable*>{a}));
}

// A pooled object goes off and on with every shot; nothing piles up between snapshots.
TEST(ComponentRegistryTest, SwitchingOffAndOnLeavesOneEntryWithoutASnapshot) {
    Runtime runtime;
    ComponentRegistry<Steppable> registry;
    auto* a = GameObject::Create("a")->AddComponent<Steppable>();
    auto* b = GameObject::Create("b")->AddComponent<Steppable>();
    registry.Add(a);
    registry.Add(b);
    for (int i = 0; i < 1000; ++i) {
        registry.Remove(a);
        registry.Add(a);
    }
    // Read before the first Snapshot, so it shows what Remove and Add alone leave behind: two
    // entries, however many rounds were made.
    EXPECT_EQ(registry.Held(), 2u);
    // The last Add put a behind b, so the order has turned round.
    EXPECT_EQ(registry.Snapshot(), (std::vector<Steppable*>{b, a}));
}

}  // namespace
