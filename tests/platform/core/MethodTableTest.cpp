/*
 * Checks how components offer methods by name. Each class returns a static table from methods(), a
 * derived table links to its base's, and CallMethod, StartCoroutine and Invoke look names up
 * there. The doors record calls in a member trace, so a test can tell which object was reached.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../EngineFixture.h"

using namespace engine;

namespace {

class Door : public Behaviour {
public:
    const MethodTable& methods() const override {
        // Built on the first call and shared by all instances. Plain methods and routines go into
        // the same list.
        static const auto table = MethodTable::Of<Door>({{"Open", &Door::Open}, {"Swing", &Door::Swing}});
        return table;
    }
    void Open() { trace.push_back("Door.Open"); }
    Routine Swing() {
        trace.push_back("Door.Swing");
        co_return;
    }
    std::vector<std::string> trace;
};

// Adds a name of its own and keeps its base's.
class LockedDoor : public Door {
public:
    const MethodTable& methods() const override {
        // The qualified call bypasses virtual dispatch. Unqualified, it would come back to this
        // function while table is still being initialised.
        static const auto table = MethodTable::Of<LockedDoor>({{"Unlock", &LockedDoor::Unlock}}, &Door::methods());
        return table;
    }
    void Unlock() { trace.push_back("LockedDoor.Unlock"); }
};

class MethodTableTest : public EngineFixture {};

TEST_F(MethodTableTest, ADerivedClassFindsItsOwnNamesAndItsBasesOnTheRightObject) {
    auto* plain = GameObject::Create("plain")->AddComponent<Door>();
    auto* locked = GameObject::Create("locked")->AddComponent<LockedDoor>();
    EXPECT_TRUE(locked->CallMethod("Unlock"));
    EXPECT_TRUE(locked->CallMethod("Open"));
    EXPECT_FALSE(plain->CallMethod("Unlock"));
    EXPECT_EQ(locked->trace, (std::vector<std::string>{"LockedDoor.Unlock", "Door.Open"}));
    EXPECT_TRUE(plain->trace.empty());
}

TEST_F(MethodTableTest, ARoutineNameStartsARoutineAndIsNoPlainMethod) {
    auto* door = GameObject::Create("door")->AddComponent<Door>();
    // The two kinds of name do not mix: Swing cannot be called plainly, and Open cannot be started
    // as a routine. The single trace entry shows that the refused calls ran nothing.
    EXPECT_FALSE(door->HasMethod("Swing"));
    EXPECT_FALSE(door->CallMethod("Swing"));
    EXPECT_TRUE(door->StartCoroutine("Swing").valid());
    EXPECT_FALSE(door->StartCoroutine("Open").valid());
    EXPECT_EQ(door->trace, (std::vector<std::string>{"Door.Swing"}));
}

TEST_F(MethodTableTest, AnUnknownNameNamesTheClassInItsWarning) {
    auto* door = GameObject::Create("front")->AddComponent<LockedDoor>();
    door->Invoke("Slam", 0.0f);
    // The warning is there without a frame being run, so the name is checked inside Invoke even
    // though the call is meant for later.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("LockedDoor"), std::string::npos);
    EXPECT_NE(warnings[0].find("Slam"), std::string::npos);
}

TEST_F(MethodTableTest, AClassWithoutATableOffersNothing) {
    struct Plain : Behaviour {};
    auto* plain = GameObject::Create("plain")->AddComponent<Plain>();
    EXPECT_FALSE(plain->HasMethod("Open"));
    // A class that does not override methods() still gets a table, an empty one.
    EXPECT_EQ(plain->methods().size(), 0);
}

}  // namespace
