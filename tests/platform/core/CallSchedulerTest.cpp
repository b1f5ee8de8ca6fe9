/*
 * Drives a CallScheduler by hand, passing in due times and the current time, so order, cancelling
 * and slot reuse can be checked mostly without running frames. The fixture finds Callee methods by
 * name and points g_calls at its own log, where they write. A pass of RunDue runs what is due in
 * the order it was requested, and a call added during a pass waits for the next one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/RuntimeAccess.h"

using namespace engine;

namespace {

// Set by the fixture for the length of one test; a Callee method run outside that time would write
// through a null pointer.
std::vector<std::string>* g_calls = nullptr;

// Notes each call as "object.method".
class Callee : public Behaviour {
public:
    // The table in which FindMethod looks up names; it is built on first use and shared by all
    // Callee objects.
    const MethodTable& methods() const override {
        static const auto table = MethodTable::Of<Callee>({{"A", &Callee::A}, {"B", &Callee::B}, {"Chain", &Callee::Chain}});
        return table;
    }
    void A() { g_calls->push_back(name() + ".A"); }
    void B() { g_calls->push_back(name() + ".B"); }
    // Asks for another call while the scheduler runs.
    void Chain() {
        g_calls->push_back(name() + ".Chain");
        // Due at 0, so it is already due in the pass that adds it; only the scheduler's own rule
        // holds it back.
        RuntimeAccess::Current().calls().Add(*this, *FindMethod("A"), 0.0, 0.0f, false);
    }
};

class CallSchedulerTest : public ::testing::Test {
protected:
    CallSchedulerTest() { g_calls = &calls; }
    ~CallSchedulerTest() override { g_calls = nullptr; }
    Callee* Make(const std::string& name) { return GameObject::Create(name)->AddComponent<Callee>(); }
    // The method must be listed in Callee's table, because the result of FindMethod is
    // dereferenced at once.
    void Add(Callee* c, const std::string& method, double due, float rate = 0.0f, bool repeating = false) {
        scheduler().Add(*c, *c->FindMethod(method), due, rate, repeating);
    }
    CallScheduler& scheduler() { return RuntimeAccess(runtime).calls(); }

    Runtime runtime;
    std::vector<std::string> calls;
};

TEST_F(CallSchedulerTest, DueCallsRunInRequestOrderNotDueOrder) {
    Callee* x = Make("x");
    Callee* y = Make("y");
    Add(x, "A", 0.5);
    Add(y, "B", 0.1);
    Add(x, "B", 2.0);
    // x.A (due 0.5) runs before y.B (due 0.1) because it was requested first; x.B, due at 2.0,
    // stays pending.
    scheduler().RunDue(1.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"x.A", "y.B"}));
    EXPECT_EQ(scheduler().pendingCount(), 1);
}

TEST_F(CallSchedulerTest, CancellingOneObjectLeavesTheOthersCalls) {
    Callee* x = Make("x");
    Callee* y = Make("y");
    Add(x, "A", 1.0);
    Add(x, "B", 1.0);
    Add(y, "A", 1.0);
    const std::string a = "A";
    // A pointer to a name picks that one method; a null pointer, as used further down, stands for
    // every call of the object.
    scheduler().Cancel(*x, &a);
    EXPECT_FALSE(scheduler().Has(*x, &a));
    EXPECT_TRUE(scheduler().Has(*x, nullptr));
    EXPECT_TRUE(scheduler().Has(*y, &a));
    scheduler().Cancel(*x, nullptr);
    EXPECT_FALSE(scheduler().Has(*x, nullptr));
    // The time equals the due time of y.A exactly, which counts as due.
    scheduler().RunDue(1.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"y.A"}));
}

TEST_F(CallSchedulerTest, ARepeatingCallKeepsItsPlaceInTheOrder) {
    Callee* x = Make("x");
    Callee* y = Make("y");
    Add(x, "A", 0.0, 1.0f, true);
    Add(y, "B", 0.5);
    Add(y, "A", 1.0);
    scheduler().RunDue(0.0);
    // The first pass ran x.A and made it due again at 1.0. Now all three are due, and x.A still
    // goes first because repeating did not move it behind y's calls.
    scheduler().RunDue(1.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"x.A", "x.A", "y.B", "y.A"}));
}

TEST_F(CallSchedulerTest, ACallAskedForWhileRunningWaitsForTheNextPass) {
    Callee* x = Make("x");
    Add(x, "Chain", 0.0);
    scheduler().RunDue(0.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"x.Chain"}));
    scheduler().RunDue(0.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"x.Chain", "x.A"}));
}

TEST_F(CallSchedulerTest, ReusedSlotsKeepTheRequestOrder) {
    Callee* x = Make("x");
    Callee* y = Make("y");
    Add(x, "A", 0.0);
    scheduler().RunDue(0.0);  // frees the slot
    Add(y, "B", 1.0);
    Add(x, "B", 1.0);  // takes a slot that may sit before y's
    // Drops the x.A of the first pass, leaving only the order of the two later requests.
    calls.clear();
    scheduler().RunDue(1.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"y.B", "x.B"}));
}

TEST_F(CallSchedulerTest, ADestroyedTargetsCallsGoAndANewObjectStartsWithNone) {
    Callee* x = Make("x");
    Add(x, "A", 1.0, 1.0f, true);
    Object::Destroy(&x->gameObject());
    runtime.RunFrame(0.0);
    EXPECT_EQ(scheduler().pendingCount(), 0);
    Callee* fresh = Make("fresh");  // may take the freed memory
    EXPECT_FALSE(scheduler().Has(*fresh, nullptr));
    // Well past the due time of 1.0, so an entry left over from x would show itself here.
    scheduler().RunDue(5.0);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
